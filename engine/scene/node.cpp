/*
 * Keeps a tree of nodes consistent and carries transforms down it for drawing. Attaching and
 * detaching update the parent pointer, the parent's child list and the running flag together, so a
 * subtree runs when its root does. Timers and the per-frame update are built as actions on a
 * second timeline, apart from the node's own actions, and cleaning up empties both.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

const std::string kUpdateKey = "per-frame update";

int liveNodes = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // Children may be referenced from elsewhere and outlive this node, so their way back to it is
    // cut.
    for (Node* child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

Transform Node::transform() const {
    return {position_, rotation_, scale_, anchor_ * Vec2(width(), height())};
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

bool Node::isHit(Vec2 worldPoint) const {
    return boundingBox().contains(parent_ ? parent_->toLocal(worldPoint) : worldPoint);
}

void Node::attach(Node& child, int z) {
    child.detach(false);
    child.parent_ = this;
    child.zOrder_ = z;
    // The list stays sorted, as the drawing order needs. With children at 0, 0 and 1, a new one at
    // 0 goes to index 2, so equals keep their order of adding.
    children_.emplace(std::ranges::upper_bound(children_, z, {}, &Node::zOrder_), &child);
    child.setRunning(running_);
}

void Node::detach(bool cleanup) {
    if (!parent_) return;
    std::erase_if(std::exchange(parent_, nullptr)->children_, [this](Node* child) { return child == this; });
    setRunning(false);
    if (cleanup) cleanUp();
}

void Node::removeFromParent(bool cleanup) {
    detach(cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The list is emptied before the loop, since each detach erases from the parent's list and
    // would disturb the iteration. The moved-out list holds the references meanwhile.
    for (Node* child : std::exchange(children_, {})) child->detach(cleanup);
}

void Node::setRunning(bool running) {
    if (running_ == running) return;
    running_ = running;
    for (Node* child : children_) child->setRunning(running);
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) child->cleanUp();
}

void Node::schedule(const std::string& key, float seconds, std::function<void()> handler) {
    unschedule(key);
    schedules_.start(*this, repeatForever(sequence(delay(seconds), call(std::move(handler)))), key);
}

void Node::scheduleOnce(const std::string& key, float seconds, std::function<void()> handler) {
    unschedule(key);
    schedules_.start(*this, sequence(delay(seconds), call(std::move(handler))), key);
}

void Node::scheduleUpdate() {
    if (isScheduled(kUpdateKey)) return;
    const Stepper everyFrame = [this](double seconds) {
        update(static_cast<float>(seconds));
        return std::nullopt;
    };
    schedules_.start(*this, {[everyFrame](Performance&) { return everyFrame; }}, kUpdateKey);
}

void Node::addTouchListener(TouchListener listener) {
    touchListeners_.push_back(std::make_shared<const TouchListener>(std::move(listener)));
}

bool Node::isTouchable() const {
    return running_ && visible_ && (!parent_ || parent_->isTouchable());
}

void Node::render(Renderer& renderer, const Transform& parentToWorld) const {
    if (!visible_) return;
    const Transform toWorld = parentToWorld * transform();
    if (const auto window = clipWindow()) {
        renderer.clippedTo(toWorld.apply(*window), [&] { drawTree(renderer, toWorld); });
    } else {
        drawTree(renderer, toWorld);
    }
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld) const {
    inDrawingOrder([&](const Node& child) { child.render(renderer, toWorld); }, [&] { draw(renderer, toWorld); });
}

}  // namespace engine
