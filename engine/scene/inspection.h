#pragma once

#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace engine {

/// A sprite or a label that can be seen, unless something is drawn over it.
struct ShownNode {
    /// One of the two is set.
    Sprite* sprite = nullptr;
    Label* label = nullptr;
    /// In world coordinates; `window` is the part of the frame that its clips leave open.
    Rect box;
    Rect window;
};

/// The visible sprites and labels under `root` that touch `frame`, in drawing order.
std::vector<ShownNode> shownNodes(Node& root, const Rect& frame);

/// How many actions the nodes under `root` are running.
int countActions(const Node& root);

}  // namespace engine
