#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// The root of a tree of nodes, which moves them through time while the director runs it.
class Scene : public Creatable<Scene> {
public:
    /// Physics is only recorded: the engine has no bodies.
    struct Physics {
        static constexpr int kDrawEverything = 0x7;
        int debugDrawMask = 0;
    };

    bool init(std::optional<Physics> physics = std::nullopt);
    const std::optional<Physics>& physics() const { return physics_; }

    void start() { setRunning(true); }
    void stop() { setRunning(false); }

    /// All actions first, then all schedules, each in the order of the tree.
    void advance(double seconds);

private:
    void collectBusy(Node& node);

    std::optional<Physics> physics_;
    std::vector<Node*> busy_;
};

}  // namespace engine
