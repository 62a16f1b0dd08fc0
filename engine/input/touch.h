#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace engine {

/// A finger on the screen, in world coordinates.
struct Touch {
    Vec2 location{};
    /// Where the previous event of this touch was.
    Vec2 previousLocation{};
};

/// How a node takes part in touches. A listener hears the rest of a touch only if its `began` claimed it.
struct TouchListener {
    /// Keeps a claimed touch from the listeners behind this one.
    bool swallows = true;
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    /// Called instead of `ended` when the touch is taken away, or the node is hidden or leaves the scene.
    std::function<void(const Touch&)> cancelled{};
    /// A turn of the mouse wheel (positive is away from the user); true keeps it from the listeners behind.
    std::function<bool(Vec2 location, float notches)> wheel{};
};

enum class KeyCode { Back = 6 };

}  // namespace engine
