#pragma once

#include <functional>
#include <optional>

namespace engine {

class Node;

/// Two moments closer than this are the same, so that sixty frames of 1/60 s end a wait of one second.
inline constexpr double kTimeTolerance = 1e-5;

/// One run of an action on a node.
struct Performance {
    Node& node;
    bool stopped = false;
};

/// Advances a running action by some seconds. Once the action has ended, gives the seconds that it did not need.
using Stepper = std::function<std::optional<double>(double seconds)>;

/// Something that a node does over time. An action is only a description: it can be copied and run any number of
/// times, and it reads its starting values from the node when it takes its first step.
struct Action {
    std::function<Stepper(Performance&)> begin;
};

}  // namespace engine
