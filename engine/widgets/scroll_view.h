#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A window onto a taller container, which the player drags, flings or wheels up and down. The view's content size
/// is the size of that window.
class ScrollView : public Creatable<ScrollView> {
public:
    /// How far the view scrolls follows from the container's content size.
    bool init(Size viewSize, Ref<Node> container);

    Node* container() const { return container_; }

    /// The container's position: y is 0 when its bottom shows, and negative above that.
    Vec2 contentOffset() const { return container_->position(); }
    /// At once, ending any fling. An offset beyond an end springs back, or is clamped when the view does not bounce.
    void setContentOffset(Vec2 offset);

    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    /// Turns scrolling by the player on or off; the content gets its touches either way.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    void update(float seconds) override;
    std::optional<Rect> clipWindow() const override { return Rect{{}, contentSize()}; }
    /// Keeps touches outside `area`, a rectangle of the view's space, from the view and its content, which are still
    /// drawn there: for a view that lies partly under bars or beyond the part of the screen a phone leaves free.
    void setTouchArea(const Rect& area) { touchArea_ = area; }
    std::optional<Rect> touchWindow() const override {
        return touchArea_ ? touchArea_->intersection(*clipWindow()) : clipWindow();
    }

protected:
    /// The offset at which the container's top shows.
    float topOffset() const { return height() - container_->height(); }
    virtual void didScroll() {}

private:
    /// How far an offset lies beyond the nearer end, with its sign.
    float overshoot(float offset) const;
    void scrollTo(float offset);
    void drag(const Touch& touch);
    void coast(float seconds);

    Ref<Node> container_;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
    std::optional<Rect> touchArea_;
};

}  // namespace engine
