/*
 * Builds the whole pop-up during `init`: a dimmed layer, the glow and titles, the OK button, then
 * the reward. The type and text are stored before the views are built, because the type picks the
 * icon and its flight target and the text is shown as given. The flying icons are added to the
 * game HUD and not to this panel, so they are no part of what OK closes.
 */
#include "modes/aquarium/daily_bonus_reward_panel.h"

#include "app/game_hud.h"
#include "app/layout.h"
#include "app/resource_claim_animation.h"
#include "data/resources.h"

namespace game {
namespace {

// 204 of 255, or 80 percent opaque.
constexpr std::uint8_t kDimOpacity = 204;
constexpr float kRewardHeight = -40;
constexpr float kHalfTurnSeconds = 5;
constexpr int kFlyingIcons = 10;
constexpr int kFlyingIconsZ = 1000;

}  // namespace

bool DailyBonusRewardPanel::init(int type, const std::string& text) {
    if (!initWithSmallWindow()) return false;
    audio::playEffect(folder::kSound + "auto-reward-collect.mp3");
    loadColorLayer(kBlack, kDimOpacity);
    rewardType_ = type;
    rewardText_ = text;
    loadCommonView();
    loadOthers();
    return true;
}

// Negative units lie below the middle. At a device scale of 2, 180 units become 360 above it.
Vec2 DailyBonusRewardPanel::aboveMiddle(float units) const {
    return panelSize_.centre() + Vec2(0, units * deviceScale());
}

void DailyBonusRewardPanel::loadCommonView() {
    const float s = deviceScale();
    // Two half turns make a full one in 10 seconds. It ends at 360 degrees, which looks the same
    // as the start, so the repeat shows no jump.
    addChildAt(aboveMiddle(kRewardHeight), scaled(s, Sprite::create(folder::kStore + "daily-bonus-glowback.png")))
        ->run(repeatForever(sequence(rotateTo(kHalfTurnSeconds, 180), rotateTo(kHalfTurnSeconds, 360))));
    addChildAt(aboveMiddle(180), scaled(s, emboldened(boldFaceLabel("Congratulation!", 48, kWhite))), 1);
    addChildAt(aboveMiddle(300), emboldened(boldFaceLabel("Level Up", 45 * s, kWhite)), 1);
    addChildAt(aboveMiddle(150), scaled(s, Sprite::create(folder::kStore + "line.png")), 1);
    loadOkButton();
}

void DailyBonusRewardPanel::loadOkButton() {
    // The caption hangs on the button and grows with its scale, so it needs none of its own.
    const Ref<MenuItem> button =
        scaled(1.25f * deviceScale(), createButton(folder::kButton + "btn-rect-cir-green-nor.png"));
    button->setCallback([this](Node*) { crossCallBack(); });
    button->addChildAt(button->centre(), emboldened(boldFaceLabel("OK", 32, kWhite)), 1)->enableOutline(kBlack, 1);
    addChildAt(aboveMiddle(-300), Menu::create(button), 1);
}

void DailyBonusRewardPanel::loadOthers() {
    const float s = deviceScale();
    const std::string icon = ResourceClaimAnimation::iconImageOf(rewardType_);
    // Shares the glow's height, so the icon sits in the middle of it.
    addChildAt(aboveMiddle(kRewardHeight), scaled(2 * s, Sprite::create(icon)));
    addChildAt(aboveMiddle(-120), scaled(s, boldFaceLabel(rewardText_, 40, kWhite)), 1);
    addChildAt(aboveMiddle(90), scaled(s, plainLabel("You got ", 30, kWhite)), 1);
    // A type without a place on the top bar still gets its icon and text, but nothing flies.
    if (const std::optional<Vec2> target = claimTarget()) {
        application().gameHud->addChild(
            ResourceClaimAnimation::create(rewardType_, kFlyingIcons, panelSize_.centre(), *target), kFlyingIconsZ);
    }
}

// Measured from the panel's edges, as the top bar is, and not from its middle. On a 640 by 960
// panel at scale 1, coins fly to (300, 919). Bucks go 50 units below money.
std::optional<Vec2> DailyBonusRewardPanel::claimTarget() const {
    const float s = deviceScale();
    const auto [right, top] = panelSize_;
    switch (rewardType_) {
        case ResourceClaimAnimation::kStar:
            return Vec2(132.5f * s, top - 42.5f * s);
        case Resources::kCoins:
            return Vec2(right / 2 - 20 * s, top - 41 * s);
        case Resources::kMoney:
            return Vec2(right - 40 * s, top - 41 * s);
        case Resources::kBucks:
            return Vec2(right - 40 * s, top - 91 * s);
        default:
            return std::nullopt;
    }
}

}  // namespace game
