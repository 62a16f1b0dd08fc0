#pragma once

#include "engine/widgets/menu_item.h"

namespace engine {

/// Takes the touches that begin on its items, and activates the item on which such a touch ends. It starts at the
/// window's centre, places its items around its own position and passes its colour on to them.
class Menu : public Creatable<Menu> {
public:
    template <class... Items>
    bool init(const Items&... items) {
        (addChild(items), ...);
        setUp();
        return true;
    }

    /// The first item is on top, or on the left.
    void alignVertically(float gap) { align({0, -1}, gap); }
    void alignHorizontally(float gap) { align({1, 0}, gap); }

    void setColor(Color color) override;

private:
    void setUp();
    void align(Vec2 direction, float gap);
    MenuItem* itemAt(Vec2 worldPoint) const;
    void select(MenuItem* item);

    Ref<MenuItem> selected_;
};

}  // namespace engine
