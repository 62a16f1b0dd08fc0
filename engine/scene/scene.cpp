/*
 * Steps the busy nodes of a tree, listed before any of them moves, so that handlers that add or
 * remove children do not disturb the walk over the tree.
 */
#include "engine/scene/scene.h"

namespace engine {

bool Scene::init(std::optional<Physics> physics) {
    physics_ = physics;
    return true;
}

void Scene::advance(double seconds) {
    busy_.clear();
    collectBusy(*this);
    for (Node* node : busy_) node->actions_.advance(seconds);
    for (Node* node : busy_) node->schedules_.advance(seconds);
}

void Scene::collectBusy(Node& node) {
    if (!node.actions_.isEmpty() || !node.schedules_.isEmpty()) busy_.push_back(&node);
    for (Node* child : node.children_) collectBusy(*child);
}

}  // namespace engine
