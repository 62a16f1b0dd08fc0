#include "app/scrollable_button.h"

#include "app/objects.h"
#include "app/store_panel.h"

namespace game {
namespace {

/// Design units that a finger must move between two touch events to cancel the press.
constexpr float kCancellingStep = 10;

}  // namespace

bool ScrollableButton::init(const std::string& normalImage, const std::string& selectedImage) {
    normalImage_ = normalImage;
    selectedImage_ = selectedImage;
    tintsPress_ = normalImage == selectedImage;
    image_ = addChild(Sprite::create(normalImage));
    setContentSize(image_->contentSize());
    setTouchEnable();
    return true;
}

bool ScrollableButton::init(const std::string& image, const std::string& title, float fontSize) {
    return init(image, image, title, fontSize);
}

bool ScrollableButton::init(const std::string& normalImage, const std::string& selectedImage, const std::string& title,
                            float fontSize) {
    if (!init(normalImage, selectedImage)) return false;
    addChild(StorePanel::createLabel(title, fontSize))->setName("lblTitle");
    return true;
}

void ScrollableButton::setImage(const std::string& image, State state) {
    (state == State::NORMAL ? normalImage_ : selectedImage_) = image;
    if (state == State::NORMAL) image_->setTexture(image);
}

void ScrollableButton::setButtonColor(Color color) {
    normalColor_ = color;
    image_->setColor(color);
}

void ScrollableButton::setButtonColorEnable(Color color) {
    pressedColor_ = normalColor_;
    setButtonColor(color);
}

void ScrollableButton::setTouchEnable() {
    // The engine holds a button for as long as it has a touch, and cancels that touch if the button is removed.
    addTouchListener({.swallows = false,
                      .began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const Touch&) { endPress(); }});
}

bool ScrollableButton::onTouchBegan(const Touch& touch) {
    if (pressedButton_ || !Objects::checkSpriteTouch(*image_, touch.location)) return false;
    if (detectsAlpha_ && !Objects::detect_alpha(*image_, touch, normalImage_)) return false;
    cancelled_ = areaFrame_ && !area_.contains(areaFrame_->toLocal(worldPosition()));
    pressedButton_ = this;
    showLook();
    return true;
}

void ScrollableButton::onTouchMoved(const Touch& touch) {
    if (distance(touch.previousLocation, touch.location) < kCancellingStep * deviceScale()) return;
    cancelled_ = true;
    endPress();
}

void ScrollableButton::onTouchEnded(const Touch& touch) {
    endPress();
    // A finger that slid off the button before it lifted has changed its mind.
    if (!Objects::checkSpriteTouch(*image_, touch.location)) return;
    // A copy, because the callback may replace itself.
    if (const TapHandler callback = callback_; callback && !cancelled_) callback(this);
}

void ScrollableButton::endPress() {
    if (pressedButton_ == this) pressedButton_ = nullptr;
    showLook();
}

void ScrollableButton::showLook() {
    const bool isPressed = pressedButton_ == this;
    image_->setTexture(isPressed ? selectedImage_ : normalImage_);
    if (tintsPress_) image_->setColor(isPressed ? pressedColor_ : normalColor_);
}

}  // namespace game
