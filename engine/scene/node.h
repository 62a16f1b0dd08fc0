#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/timeline.h"
#include "engine/base/color.h"
#include "engine/base/creatable.h"
#include "engine/base/geometry.h"
#include "engine/input/touch.h"

namespace engine {

class Renderer;

/// A place in the scene graph. Children are positioned from the lower-left corner of their parent's content.
/// Actions and schedules wait while the node is outside the running scene.
class Node : public Creatable<Node, RefCounted> {
public:
    Node();
    bool init() { return true; }

    /// How many nodes exist, in a scene or not.
    static int liveCount();

    // Placement

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    /// The point of the content, in fractions of its size, that lies at the position.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    float width() const { return contentSize_.width; }
    float height() const { return contentSize_.height; }
    Size scaledSize() const { return {width() * scale_.x, height() * scale_.y}; }
    /// The middle of the content, in the node's own space.
    Vec2 centre() const { return contentSize_.centre(); }

    /// From the node's space to its parent's.
    Transform transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const { return worldTransform().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return worldTransform().inverse().apply(worldPoint); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The box around the content, in the parent's space.
    Rect boundingBox() const { return transform().apply(Rect{{}, contentSize_}); }
    /// Whether a world point lies in the bounding box.
    bool isHit(Vec2 worldPoint) const;

    // Look. Colour and opacity are not passed on to children.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    // Identity

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Tree

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    int zOrder() const { return zOrder_; }

    /// Returns the child. One that has a parent moves over, with its actions and schedules; null is ignored.
    template <class Pointer>
    auto* addChild(const Pointer& child, int z = 0) {
        auto* added = child ? &*child : nullptr;
        if (added) attach(*added, z);
        return added;
    }

    /// Adds the child at a position, and returns it.
    template <class Pointer>
    auto* addChildAt(Vec2 position, const Pointer& child, int z = 0) {
        if (child) child->setPosition(position);
        return addChild(child, z);
    }

    /// Null when no direct child of that type has the name.
    template <class T = Node>
    T* childNamed(std::string_view name) const {
        for (Node* child : children_) {
            if (child->name_ == name) return dynamic_cast<T*>(child);
        }
        return nullptr;
    }

    /// Cleaning up stops the actions and schedules of the node and of everything on it.
    virtual void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    /// Children with z below 0, then the node itself, then the other children.
    template <class VisitChild, class VisitSelf>
    void inDrawingOrder(VisitChild&& visitChild, VisitSelf&& visitSelf) const {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) visitChild(**child);
        visitSelf();
        for (; child != children_.end(); ++child) visitChild(**child);
    }

    // Time. Whatever is started takes its first step on the next frame.

    /// The key is only needed to stop this action alone.
    void run(Action action, std::string key = {}) { actions_.start(*this, std::move(action), std::move(key)); }
    void stopAction(const std::string& key) { actions_.stop(key); }
    void stopAllActions() { actions_.stopAll(); }
    int actionCount() const { return actions_.size(); }

    /// Calls `handler` every `seconds`. A schedule with the same key is replaced.
    void schedule(const std::string& key, float seconds, std::function<void()> handler);
    void scheduleOnce(const std::string& key, float seconds, std::function<void()> handler);
    /// Has `update` called on every frame.
    void scheduleUpdate();
    void unschedule(const std::string& key) { schedules_.stop(key); }
    void unscheduleAll() { schedules_.stopAll(); }
    bool isScheduled(const std::string& key) const { return schedules_.contains(key); }
    virtual void update(float /*seconds*/) {}

    /// Holds the node's own actions and schedules; its children go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isTicking() const { return running_ && !paused_; }

    // Input

    /// Listeners of one node are asked in the order of adding.
    void addTouchListener(TouchListener listener);
    const std::vector<std::shared_ptr<const TouchListener>>& touchListeners() const { return touchListeners_; }
    /// In the running scene, and neither hidden nor under a hidden parent.
    bool isTouchable() const;
    /// The rectangle of the node's space outside which neither it nor its children hear a touch, if there is one.
    virtual std::optional<Rect> touchWindow() const { return clipWindow(); }

    // Drawing

    /// The rectangle of the node's space outside which nothing on it is drawn or touched, if there is one.
    virtual std::optional<Rect> clipWindow() const { return std::nullopt; }
    void render(Renderer& renderer, const Transform& parentToWorld) const;

protected:
    ~Node() override;

    /// Draws the node itself.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) const {}
    /// Draws the node and its children.
    virtual void drawTree(Renderer& renderer, const Transform& toWorld) const;

private:
    friend class Scene;

    void attach(Node& child, int z);
    void detach(bool cleanup);
    void setRunning(bool running);
    void cleanUp();

    Vec2 position_{};
    Vec2 scale_{1, 1};
    Vec2 anchor_{};
    float rotation_ = 0;
    Size contentSize_;
    Color color_;
    std::uint8_t opacity_ = kOpaque;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    int tag_ = -1;
    int zOrder_ = 0;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Timeline actions_;
    Timeline schedules_;
    std::vector<std::shared_ptr<const TouchListener>> touchListeners_;
};

inline constexpr Vec2 kCentreAnchor{0.5f, 0.5f};
inline constexpr Vec2 kBottomAnchor{0.5f, 0};
inline constexpr Vec2 kLeftAnchor{0, 0.5f};

}  // namespace engine
