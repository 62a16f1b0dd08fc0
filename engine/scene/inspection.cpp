/*
 * Walks a node tree without drawing it, to list what would show and to count actions. collect
 * carries the world transform and clip window down the tree, and inDrawingOrder decides when a
 * node is listed among its children.
 */
#include "engine/scene/inspection.h"

namespace engine {
namespace {

void collect(Node& node, const Transform& parentToWorld, Rect window, std::vector<ShownNode>& shown) {
    // A hidden node hides its whole subtree.
    if (!node.isVisible()) return;
    const Transform toWorld = parentToWorld * node.transform();
    // The window is passed by value, so this clip narrows it for this subtree and not for
    // siblings.
    if (const auto clip = node.clipWindow()) window = window.intersection(toWorld.apply(*clip));

    const auto collectSelf = [&] {
        const ShownNode entry{dynamic_cast<Sprite*>(&node), dynamic_cast<Label*>(&node),
                              toWorld.apply(Rect{{}, node.contentSize()}), window};
        const bool hasContent =
            entry.sprite ? entry.sprite->showsPicture() : entry.label && !entry.label->text().empty();
        if (hasContent && node.opacity() > 0 && !entry.box.intersection(window).isEmpty()) shown.push_back(entry);
    };
    node.inDrawingOrder([&](Node& child) { collect(child, toWorld, window, shown); }, collectSelf);
}

}  // namespace

std::vector<ShownNode> shownNodes(Node& root, const Rect& frame) {
    std::vector<ShownNode> shown;
    collect(root, {}, frame, shown);
    return shown;
}

int countActions(const Node& root) {
    int count = root.actionCount();
    for (const Node* child : root.children()) count += countActions(*child);
    return count;
}

}  // namespace engine
