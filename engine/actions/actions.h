#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

/// The actions that a node can run. A negative duration counts as 0.
namespace engine {

/// Puts a node into the state that belongs to a progress from 0 to 1.
using Interpolation = std::function<void(float progress)>;

/// What every timed action is made of: `prepare` reads the node's starting state and says how to move on from it.
Action tween(float seconds, std::function<Interpolation(Node&)> prepare);

Action moveTo(float seconds, Vec2 target);
/// Adds to whatever else moves the node.
Action moveBy(float seconds, Vec2 offset);
/// One hop of `height` above the straight line to `target`.
Action jumpTo(float seconds, Vec2 target, float height);
Action bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Starts from the node's angle modulo 360.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action tintTo(float seconds, Color color);
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeOut(float seconds);
Action delay(float seconds);

Action call(std::function<void()> function);
Action placeAt(Vec2 position);
Action setShown(bool shown);
Action removeSelf();

/// One after the other; time that a step leaves over goes to the next.
Action sequence(std::vector<Action> steps);
/// Side by side, until the longest has ended.
Action spawn(std::vector<Action> actions);
/// A round that takes no time is repeated once a frame.
Action repeatForever(Action round);

Action sequence(std::same_as<Action> auto... steps) {
    return sequence(std::vector<Action>{std::move(steps)...});
}

Action spawn(std::same_as<Action> auto... actions) {
    return spawn(std::vector<Action>{std::move(actions)...});
}

}  // namespace engine
