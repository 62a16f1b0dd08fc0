// The player's level and experience, and the badge that shows them.

#include <algorithm>

#include "ads/ads_show_button.h"
#include "app/game_hud.h"
#include "app/kavo_score_bar.h"
#include "data/custom_math.h"
#include "data/resources.h"
#include "data/save_check.h"
#include "engine/storage/settings.h"
#include "modes/aquarium/aquarium_look.h"
#include "modes/aquarium/aquarium_panel.h"
#include "modes/aquarium/aquarium_rules.h"
#include "modes/aquarium/daily_bonus_reward_panel.h"

namespace game {
namespace {

constexpr const char* kLevelKey = "aquariumUserLevel";
constexpr const char* kExperienceKey = "aquariumUserLevelExp";

constexpr int kBadgeZ = 15;
constexpr int kOnBadgeZ = 10;
constexpr int kSideButtonsZ = 6;
constexpr int kRewardZ = 100;
constexpr float kBadgeMargin = 20;
constexpr float kBadgeFontSize = 28;
constexpr float kBlinkSeconds = 0.4f;
/// Only an income fills the bar to its end.
constexpr int kHighestOpeningPercent = 99;

Ref<MenuItem> createBadge() {
    return scaled(deviceScale(), StorePanel::createButton(folder::kAquarium + "level-btn.png"));
}

// Reaching the limit exactly counts as complete: at level 1 the limit is 250, so 249 is short of
// it and 250 is enough. Both amounts are strings, hence the comparison through CustomMath.
bool isLevelComplete() {
    return !CustomMath::isSmaller(AquariumPanel::getLevelExp(), AquariumPanel::getLevelExpLimit());
}

}  // namespace

// A missing entry reads as level 1, and a number out of range is clamped on every read, so the
// rules never work with a level below 1. The stored entry itself stays as it is.
int AquariumPanel::getLevel() {
    return std::clamp(settings::integer(kLevelKey, 1), 1, kHighestCredibleLevel);
}

void AquariumPanel::setLevel(int level) {
    settings::setInteger(kLevelKey, level);
}

// Text that is no amount counts as "0", so the callers can add and compare the result without
// checking it.
std::string AquariumPanel::getLevelExp() {
    const std::string stored = settings::text(kExperienceKey);
    return CustomMath::isAmount(stored) ? stored : "0";
}

void AquariumPanel::setLevelExp(const std::string& experience) {
    settings::setText(kExperienceKey, experience);
}

// The limit is worked out from the level on each call and stored nowhere, so it changes as soon as
// `setLevel` has run.
std::string AquariumPanel::getLevelExpLimit() {
    return aquarium_rules::experienceLimit(getLevel());
}

// The check comes before the addition, so the income that crosses the limit is still added whole,
// and the button appears with the next call. At level 1, 249 plus 10 stores 259 and fills the bar;
// the call after that offers the Level Up. From then on incomes add no experience, and nothing
// above the limit is carried into the next level.
void AquariumPanel::gainExperience(const std::string& amount) {
    if (isLevelComplete()) return loadlevelUpButton();
    setLevelExp(CustomMath::addition(getLevelExp(), amount));
    showExperience(100);
}

// The order matters: the label must exist before `showLevel` writes to it, the bar before
// `showExperience` sets it, and `badgeMenu_` before `loadlevelUpButton` copies its position.
void AquariumPanel::loadTopBar() {
    const Ref<MenuItem> badge = createBadge();
    const Vec2 corner = Vec2(panelSize_.width, panelSize_.height) - kBadgeMargin * deviceScale();
    badgeMenu_ =
        KAVOScoreBar::sharedManager()->addChildAt(corner - badge->scaledSize().centre(), Menu::create(badge), kBadgeZ);
    levelBadgeLabel_ =
        badge->addChildAt(badge->centre() + Vec2(0, 5), emboldened(tealLabel("", kBadgeFontSize)), kOnBadgeZ);
    showLevel();
    loadExperienceBar(*badge);
    isLevelComplete() ? loadlevelUpButton() : showExperience(kHighestOpeningPercent);
}

void AquariumPanel::loadExperienceBar(Node& badge) {
    const Ref<Sprite> groove = Sprite::create(folder::kAquarium + "level-progress-bar-back.png");
    // The groove hangs on the badge and the bar on the groove, so both follow the badge's place
    // and scale. The offset of 15 is therefore in the badge's own units, without `deviceScale()`.
    badge.addChildAt(badge.centre() - Vec2(0, 15), groove, kOnBadgeZ);
    expBar_ = groove->addChildAt(groove->centre(), Progress::create(folder::kAquarium + "level-progress-bar.png"));
}

void AquariumPanel::showLevel() {
    levelBadgeLabel_->setText("Level " + std::to_string(getLevel()));
}

void AquariumPanel::showExperience(int highestPercent) {
    const int percent = aquarium_rules::experiencePercent(getLevelExp(), getLevelExpLimit(), highestPercent);
    expBar_->setPercentage(static_cast<float>(percent));
}

void AquariumPanel::loadlevelUpButton() {
    // `gainExperience` comes here again with each income while the level is complete. The menu
    // doubles as the sign that the button is already up, so only one is ever on offer.
    if (levelUpMenu_) return;
    levelUpButton_ = createBadge();
    levelUpButton_->setCallback([this](Node*) { btnLevelUpCallBack(); });
    // The button has the badge's picture and takes its menu's position, so it stands exactly where
    // the badge does.
    levelUpMenu_ =
        KAVOScoreBar::sharedManager()->addChildAt(badgeMenu_->position(), Menu::create(levelUpButton_), kBadgeZ);

    const Vec2 middle = levelUpButton_->centre();
    levelUpButton_->addChildAt(middle, Sprite::create(folder::kAquarium + "level-up-glow.png"), kOnBadgeZ)
        ->run(repeatForever(sequence(delay(kBlinkSeconds), setShown(false), delay(kBlinkSeconds), setShown(true))));
    levelUpButton_->addChildAt(middle, emboldened(tealLabel("Level Up", kBadgeFontSize)), kOnBadgeZ);
    // The tutorial looks its target up in `levelUpButton_`, so this has to follow the creation of
    // the button.
    if (getLevel() == 1) loadTutorial(kLevelUp);
}

// If the save has level 3 as paid while the settings still say 3, the player moves to level 4 with
// no experience. If the settings already say 4, nothing changes.
void AquariumPanel::catchUpWithSave() {
    const int paid = Resources::sharedManager()->paidLevelUp();
    if (getLevel() <= paid) reachLevel(paid + 1);
}

void AquariumPanel::reachLevel(int level) {
    // The experience first: between the two writes, the old level without its experience offers no second Level Up,
    // and the save still says that it was paid.
    setLevelExp("0");
    setLevel(level);
}

void AquariumPanel::btnLevelUpCallBack() {
    // Kept in a variable because `reachLevel` changes what `getLevel` returns, while the reward,
    // the payment and the check for the first level all concern the level being left.
    const int completed = getLevel();
    const std::string reward = aquarium_rules::levelUpReward(completed);
    // The save before the settings, which `catchUpWithSave` brings up to it when a quit or a crash came between them.
    // A reward that the save refused leaves the Level Up on offer.
    if (!Resources::sharedManager()->payLevelUp(completed, reward)) return;
    reachLevel(completed + 1);
    showLevel();
    expBar_->setPercentage(0);
    // Emptying the member reopens the guard in `loadlevelUpButton`; without that, the next
    // completed level would get no button.
    std::exchange(levelUpMenu_, nullptr)->removeFromParent();
    levelUpButton_ = nullptr;
    // Leaving level 1 ends the pointer at the Level Up button, and it is the only level-up that
    // brings the ads button.
    if (completed == 1) {
        loadAdsButton();
        loadTutorial(kNoPointer);
    }

    application().gameHud->addChild(
        DailyBonusRewardPanel::create(Resources::kCoins, CustomMath::abbreviationForValue(reward)), kRewardZ);
}

void AquariumPanel::loadAdsButton() {
    // They come over from the tycoon panel with their timers running.
    application().gameHud->addChild(AdsShowButton::sharedManager(), kSideButtonsZ);
}

}  // namespace game
