/*
 * Routes touches and wheel turns to the listeners of the scene's nodes. `begin` gathers the
 * listeners under the point from front to back and records those that claim the touch; `move` and
 * `end` then go to these claims without searching the scene again. Claims whose node is no longer
 * touchable are cancelled on the way.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>
#include <ranges>

namespace engine {

void TouchDispatcher::begin(Vec2 location, int finger) {
    // A finger still on record never had its end reported, so its claims are cancelled before the
    // id is used again.
    if (const auto stale = fingers_.extract(finger)) deliver(stale.mapped(), &TouchListener::cancelled);
    cancelLostClaims();

    Finger pressed{{location, location}, {}};
    for (const Recipient& recipient : recipientsAt(location)) {
        const TouchListener& listener = *recipient.listener;
        // Asked for each recipient in turn, since the `began` of an earlier one may have changed
        // this node.
        if (!recipient.node->isTouchable() || !listener.began || !listener.began(pressed.touch)) continue;
        pressed.claims.push_back(recipient);
        if (listener.swallows) break;
    }
    fingers_[finger] = std::move(pressed);
}

void TouchDispatcher::move(Vec2 location, int finger) {
    cancelLostClaims();
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    found->second.touch = {location, found->second.touch.location};
    // A copy, because a handler may cancel the touch.
    deliver(Finger(found->second), &TouchListener::moved);
}

void TouchDispatcher::end(Vec2 location, int finger) {
    // Taken out before any handler runs, so a handler that calls `cancelAll` cannot cancel this
    // touch as well.
    const auto lifted = fingers_.extract(finger);
    if (!lifted) return;
    lifted.mapped().touch = {location, lifted.mapped().touch.location};
    deliver(lifted.mapped(), &TouchListener::ended);
}

void TouchDispatcher::turnWheel(Vec2 location, float notches) {
    for (const Recipient& recipient : recipientsAt(location)) {
        if (recipient.listener->wheel && recipient.listener->wheel(location, notches)) return;
    }
}

void TouchDispatcher::cancelAll() {
    // The map is emptied first, so a handler that calls back in finds no fingers to cancel twice.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) deliver(finger, &TouchListener::cancelled);
}

void TouchDispatcher::cancelLostClaims() {
    for (auto& [id, finger] : fingers_) {
        // Moves the claims that still hold to the front, in their old order; `lost` is the rest.
        // They are erased before delivery, so each is cancelled once.
        const auto lost = std::ranges::stable_partition(finger.claims, &Node::isTouchable, &Recipient::node);
        const Finger cancelled{finger.touch, {lost.begin(), lost.end()}};
        finger.claims.erase(lost.begin(), lost.end());
        deliver(cancelled, &TouchListener::cancelled);
    }
}

std::vector<TouchDispatcher::Recipient> TouchDispatcher::recipientsAt(Vec2 location) const {
    std::vector<Recipient> recipients;
    if (scene_) collect(*scene_, location, recipients);
    // Collected in drawing order, back to front; touches go to the front first.
    std::ranges::reverse(recipients);
    return recipients;
}

void TouchDispatcher::collect(Node& node, Vec2 location, std::vector<Recipient>& recipients) {
    if (!node.isVisible()) return;
    // A point outside the window rules out the node's children along with the node.
    if (const auto window = node.touchWindow(); window && !window->contains(node.toLocal(location))) return;
    node.inDrawingOrder([&](Node& child) { collect(child, location, recipients); },
                        [&] {
                            // Reversed here because `recipientsAt` reverses the whole list, which
                            // restores the node's own order.
                            for (const auto& listener : std::views::reverse(node.touchListeners())) {
                                recipients.push_back({&node, listener});
                            }
                        });
}

void TouchDispatcher::deliver(const Finger& finger, Handler handler) {
    for (const auto& [node, listener] : finger.claims) {
        // An earlier handler of this same event may have removed the node.
        const bool isLost = handler == &TouchListener::ended && !node->isTouchable();
        // `ended` turns into `cancelled` for a node that is no longer touchable. A listener that
        // left the function empty is passed over.
        if (const auto& function = isLost ? listener->cancelled : (*listener).*handler) function(finger.touch);
    }
}

}  // namespace engine
