/*
 * Follows a touch across the items, keeping at most one selected, and activates the one under it
 * when it is lifted.
 */
#include "engine/widgets/menu.h"

#include <ranges>

#include "engine/app/director.h"

namespace engine {

void Menu::setUp() {
    setPosition(director().windowSize().centre());
    const auto follow = [this](const Touch& touch) {
        select(itemAt(touch.location));
        // False when no item was hit, so the menu does not claim a touch that begins beside its
        // items.
        return selected_ != nullptr;
    };
    const auto choose = [this](const Touch& touch) {
        // Deselects before activating, so the callback finds the item in its normal state. The
        // item is looked up anew where the touch ended.
        select(nullptr);
        if (MenuItem* item = itemAt(touch.location)) item->activate();
    };
    addTouchListener(
        {.began = follow, .moved = follow, .ended = choose, .cancelled = [this](const Touch&) { select(nullptr); }});
}

void Menu::align(Vec2 direction, float gap) {
    const auto length = [&](Node* item) {
        return direction.x != 0 ? item->scaledSize().width : item->scaledSize().height;
    };
    // Starts at minus one gap because n items have n - 1 gaps between them. Lengths 20 and 40 with
    // gap 10 total 70, so the start is -35 and the centres fall at -25 and 15.
    float total = -gap;
    for (Node* item : children()) total += length(item) + gap;
    float start = -total / 2;
    for (Node* item : children()) {
        item->setPosition(direction * (start + length(item) / 2));
        start += length(item) + gap;
    }
}

void Menu::setColor(Color color) {
    Node::setColor(color);
    for (Node* item : children()) item->setColor(color);
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    // Later children are tried first and win where items overlap.
    for (Node* child : std::views::reverse(children())) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isHit(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (selected_) selected_->setSelected(true);
}

}  // namespace engine
