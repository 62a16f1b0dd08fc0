/*
 * Supplies the steps from which the reward pop-ups are built, and the sound of their closing. A
 * derived class calls initWithHeading first, adds its pictures, message and button, and calls
 * announce last.
 */
#include "ads/reward_window.h"

#include "app/layout.h"

namespace game {
namespace {

constexpr Vec2 kButtonOffset{0, -300};

}  // namespace

bool RewardWindow::initWithHeading(const std::string& title) {
    if (!initWithTitle(title)) return false;
    const float s = deviceScale();
    titleLabel_->setPosition(titleLabel_->position() - Vec2{0, 10 * s});
    titleLabel_->setFontSize(40 * s);
    titleLabel_->enableBold();
    // Every window built here gets this name, so it cannot tell one kind of reward from another.
    setName("RewardPopUpPanel");
    return true;
}

Sprite* RewardWindow::addPicture(const std::string& imageName, Vec2 offset) {
    // As a child of the background, the picture follows it through the entrance.
    return background_->addChildAt(background_->centre() + offset, Sprite::create(folder::kPopUp + imageName));
}

Label* RewardWindow::addMessage(const std::string& text, float fontSize, Vec2 offset) {
    return background_->addChildAt(background_->centre() + offset, emboldened(boldFaceLabel(text, fontSize, kBlack)));
}

void RewardWindow::loadCloseButton(MenuItem* button) {
    button->setTag(1);
    button->setCallback([this](Node*) { removeFromParent(); });
    background_->addChildAt(background_->centre() + kButtonOffset, Menu::create(button));
}

void RewardWindow::announce() {
    setAnimation();
    audio::playEffect(folder::kPopUpSound + "reward-pop-up.mp3");
}

void RewardWindow::removeFromParent(bool cleanup) {
    audio::playEffect(folder::kPopUpSound + "auto-reward-collect.mp3");
    rewardCollect();
    // Last, because leaving the parent may give up a reference to this pop-up.
    SmallPopUp::removeFromParent(cleanup);
}

}  // namespace game
