/*
 * Builds a reward pop-up in a fixed order: heading, glow, content, Collect button, entrance. Both
 * forms of init go through build and differ only in the content they hand it, and a number ends up
 * as text in showRewardMessageStr. The haptic buttons are separate and appear only when
 * loadFeedbackButtons is called.
 */
#include "ads/reward_pop_up.h"

#include <array>

#include "app/layout.h"
#include "bridges/feedback_helper.h"

namespace game {
namespace {

constexpr const char* kCoinsPicture = "level-up-coins.png";
// Shared by the glow and the coins, which keeps the glow centred behind them.
constexpr Vec2 kPictureOffset{0, 50};
constexpr Vec2 kMessageOffset{0, -200};
constexpr float kIconGap = 20;

/// The names of the haptic types, which count from 1.
constexpr std::array btns{"Selection", "Light", "Medium", "Heavy", "Success", "Warning", "Error"};

struct FeedbackRow {
    int firstType;
    int lastType;
    float aboveMiddle;
};

// Type 1 stands alone at the top, 2 to 4 below it and 5 to 7 at the bottom. Types must stay within
// 1 to 7, since btns.at throws for others.
constexpr std::array<FeedbackRow, 3> kFeedbackRows{{{1, 1, 300}, {2, 4, 200}, {5, 7, 100}}};
constexpr float kFeedbackButtonGap = 10;

}  // namespace

bool RewardPopUp::init(int /*type*/, int value) {
    return build([&] { showReward(value); });
}

bool RewardPopUp::init(int /*type*/, const std::string& text) {
    return build([&] { showRewardStr(text); });
}

bool RewardPopUp::build(const std::function<void()>& showContent) {
    if (!initWithHeading("Reward")) return false;
    last_ = this;
    loadBackGlow();
    // Runs at once, so the callers' lambdas may capture their arguments by reference. It follows
    // the glow so that the coins are drawn over it.
    showContent();
    loadButtons();
    announce();
    return true;
}

void RewardPopUp::loadBackGlow() {
    addPicture("glow.png", kPictureOffset);
}

void RewardPopUp::showReward(int value) {
    addPicture(kCoinsPicture, kPictureOffset);
    showRewardMessage(value);
}

void RewardPopUp::showRewardStr(const std::string& text) {
    addPicture(kCoinsPicture, kPictureOffset);
    showRewardMessageStr(text);
}

void RewardPopUp::showRewardMessage(int value) {
    showRewardMessageStr(std::to_string(value));
}

void RewardPopUp::showRewardMessageStr(const std::string& text) {
    const Label* message = addMessage('+' + text, 50, kMessageOffset);
    Sprite* icon = addPicture("coins.png", kMessageOffset);
    // The icon first needs to exist for its width to be known. With a message 100 wide and an icon
    // of 40, its centre moves 90 to the right, which leaves a gap of 20.
    icon->setPosition(message->position() + Vec2{(message->width() + icon->width()) / 2 + kIconGap, 0});
}

void RewardPopUp::loadButtons() {
    loadCloseButton(createButton(folder::kPopUp + "btn-collect.png"));
}

void RewardPopUp::loadFeedbackButtons() {
    for (const FeedbackRow& row : kFeedbackRows) {
        Menu* menu = addChildAt(panelSize_.centre() + Vec2{0, row.aboveMiddle}, Menu::create(), 50);
        for (int type = row.firstType; type <= row.lastType; ++type) menu->addChild(createFeedbackButton(type));
        menu->alignHorizontally(kFeedbackButtonGap);
    }
}

Ref<MenuItem> RewardPopUp::createFeedbackButton(int hapticType) {
    Ref<MenuItem> button = createButton(kAlertButtonImage);
    button->setScale(0.9f, deviceScale());
    button->setTag(hapticType);
    button->setCallback(feedbackButtonsCallBacks);
    // Types count from 1 and the array from 0: type 5 reads index 4, "Success".
    button->addChildAt(button->centre(), boldFaceLabel(btns.at(hapticType - 1), 30, kBlack), 10);
    return button;
}

void RewardPopUp::feedbackButtonsCallBacks(Node* sender) {
    FeedbackHelper::giveHapticFeedback(sender->tag());
}

}  // namespace game
