/*
 * Moves a container behind a fixed window by changing its y. Touch moves shift it directly, and
 * update turns them into a smoothed speed; once the finger is up, coast spends that speed and
 * pulls any overshoot back. These paths and setContentOffset all end in scrollTo, which calls
 * didScroll for subclasses.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rates are per second, of exponential decay.
constexpr float kFrictionRate = 4;
constexpr float kOvershootFrictionRate = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocitySmoothingRate = 30;

constexpr float kOvershootDragShare = 0.4f;
constexpr float kViewsPerWheelNotch = 0.15f;
constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.5f;

}  // namespace

bool ScrollView::init(Size viewSize, Ref<Node> container) {
    setContentSize(viewSize);
    container_ = addChild(container);
    const auto release = [this](const Touch&) { dragging_ = false; };
    // Whatever sets the content moving asks for updates again, since leaving the scene ends them.
    addTouchListener({
        .began =
            [this](const Touch&) {
                velocity_ = draggedThisFrame_ = 0;
                scheduleUpdate();
                return dragging_ = touchEnabled_;
            },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = release,
        .cancelled = release,
        .wheel =
            [this](Vec2, float notches) {
                // A speed v coasts about v / kFrictionRate in total, so multiplying by that rate
                // makes a notch worth a distance: in a view 400 high it adds 240 per second, which
                // carries just under 60, or 0.15 of the view.
                if (touchEnabled_) velocity_ -= notches * kViewsPerWheelNotch * height() * kFrictionRate;
                scheduleUpdate();
                return true;
            },
    });
    scheduleUpdate();
    return container_ != nullptr;
}

void ScrollView::setContentOffset(Vec2 offset) {
    velocity_ = 0;
    scheduleUpdate();
    scrollTo(offset.y);
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    if (!dragging_) return coast(seconds);
    // Taking the sum and zeroing it lets a frame without movement count as speed 0, so a finger
    // that rests before lifting leaves little or no fling.
    const float fingerSpeed = std::exchange(draggedThisFrame_, 0) / seconds;
    velocity_ = std::lerp(fingerSpeed, velocity_, std::exp(-kVelocitySmoothingRate * seconds));
}

// With a view of 400 and a container of 1000 the offsets run from -600 to 0: 20 gives 20, -650
// gives -50, and anything between gives 0.
float ScrollView::overshoot(float offset) const {
    // Content shorter than the view hangs from its top.
    return offset - std::clamp(offset, topOffset(), std::max(topOffset(), 0.0f));
}

void ScrollView::scrollTo(float offset) {
    container_->setPosition({0, bounceable_ ? offset : offset - overshoot(offset)});
    didScroll();
}

void ScrollView::drag(const Touch& touch) {
    const float offset = contentOffset().y;
    float step = toLocal(touch.location).y - toLocal(touch.previousLocation).y;
    // Equal signs mean that the step leads further out, so a step of 10 moves the content 4; steps
    // back towards the end keep their full length.
    if (bounceable_ && overshoot(offset) * step > 0) step *= kOvershootDragShare;
    draggedThisFrame_ += step;
    scrollTo(offset + step);
}

void ScrollView::coast(float seconds) {
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    const float beyond = overshoot(contentOffset().y);
    if (velocity_ == 0 && beyond == 0) return;

    const float friction = beyond == 0 ? kFrictionRate : kOvershootFrictionRate;
    const float kept = std::exp(-friction * seconds);
    // The decay alone would never quite reach the end, so the last half unit is taken whole; that
    // makes the overshoot 0 and lets the early return above stop the work.
    const float pull = std::abs(beyond) < kRestingDistance ? beyond : beyond * (1 - std::exp(-kSpringRate * seconds));
    // This is the exact distance covered under exponential decay, so a fling goes equally far at
    // different frame rates.
    const float offset = contentOffset().y + velocity_ * (1 - kept) / friction - pull;
    velocity_ = !bounceable_ && overshoot(offset) != 0 ? 0 : velocity_ * kept;
    scrollTo(offset);
}

}  // namespace engine
