/*
 * Draws a manager whose body answers a tap with a sound, and times a boost followed by a rest. One
 * countdown, timer_, serves both phases, and boostActive_ tells which is running. btnCallBack
 * starts a boost and update ends it, each telling the owning machine. The body must exist before
 * the button, which is placed by its height.
 */
#include "modes/mine/manager.h"

#include "app/store_panel.h"
#include "bridges/feedback_helper.h"
#include "modes/mine/machine.h"
#include "modes/mine/mine_style.h"

namespace game {

bool Manager::init(Machine& owner) {
    owner_ = &owner;
    body_ = addChild(mine_style::sprite("manager-3.png", kBottomAnchor));
    setContentSize(body_->contentSize());
    loadBoostButton();
    scheduleUpdate();
    setTouchEnable();
    return true;
}

void Manager::loadBoostButton() {
    const std::string image = mine_style::image("btn-speed-up.png");
    boostButton_ = addChildAt({0, body_->height() + 50}, Button::create(image, image));
    boostButton_->setVisible(false);
    boostButton_->setTouchHandler([this](Node*, TouchPhase phase) { btnCallBack(phase); });
    timerLabel_ =
        boostButton_->addChildAt({boostButton_->width() / 2, boostButton_->height() + 20}, mine_style::label(""));
}

void Manager::setTouchEnable() {
    const auto greet = [this](const Touch& touch) {
        if (body_->isHit(touch.location)) mine_style::playSound("tap-manager.mp3");
        return false;
    };
    body_->addTouchListener({.began = greet});
}

void Manager::changeFigure(const std::string& file, float floorHeight) {
    body_->setTexture(mine_style::image(file));
    body_->setPosition({0, floorHeight});
}

void Manager::btnCallBack(TouchPhase phase) {
    // A tap counts only when neither a boost nor its rest is running.
    if (phase != TouchPhase::Began || timer_ != 0 || boostActive_) return;
    mine_style::playSound("tap-manager-work.mp3");
    FeedbackHelper::giveHapticFeedback(FeedbackHelper::kLight);
    boostActive_ = true;
    timer_ = boostSeconds_;
    owner_->activeManager();
}

void Manager::update(float seconds) {
    // The countdown may dip below zero for one update: 0.01 less 0.016 gives -0.006, and the next
    // call makes it exactly 0. The test for 0 below relies on that.
    timer_ = timer_ > 0 ? timer_ - seconds : 0;
    const int wholeSeconds = static_cast<int>(timer_);
    timerLabel_->setText(wholeSeconds > 0 ? StorePanel::getClockTimeString(wholeSeconds) : "");

    if (timer_ == 0 && boostActive_) {
        boostActive_ = false;
        timer_ = cooldownSeconds_;
        owner_->inactiveManager();
    }
}

}  // namespace game
