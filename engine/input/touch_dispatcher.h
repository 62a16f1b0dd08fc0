#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {

/// Offers each touch to the listeners of a scene from front to back, and remembers who claimed it.
class TouchDispatcher {
public:
    void setScene(Node* scene) { scene_ = scene; }

    void begin(Vec2 location, int finger = 0);
    void move(Vec2 location, int finger = 0);
    void end(Vec2 location, int finger = 0);
    void turnWheel(Vec2 location, float notches);

    void cancelAll();
    /// Cancels the claims of nodes that have been hidden or have left the scene.
    void cancelLostClaims();

private:
    struct Recipient {
        Ref<Node> node;
        std::shared_ptr<const TouchListener> listener;
    };

    struct Finger {
        Touch touch;
        std::vector<Recipient> claims;
    };

    using Handler = std::function<void(const Touch&)> TouchListener::*;

    /// Front to back.
    std::vector<Recipient> recipientsAt(Vec2 location) const;
    static void collect(Node& node, Vec2 location, std::vector<Recipient>& recipients);
    static void deliver(const Finger& finger, Handler handler);

    Node* scene_ = nullptr;
    std::map<int, Finger> fingers_;
};

}  // namespace engine
