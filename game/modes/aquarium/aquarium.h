#pragma once

#include <string>
#include <vector>

#include "app/engine.h"

namespace game {

/// One fish tank, with three places at which a fish can hover.
class Aquarium : public Creatable<Aquarium, Sprite> {
public:
    static constexpr int slotCount = 3;
    static constexpr int kSceneryCount = 3;

    bool init() { return true; }
    /// Sceneries are counted from 1.
    bool init(int scenery);
    bool init(const std::string& image);

    /// In the parent's space: fish stand beside their tank, not on it, so that its stretch does not reach them.
    Vec2 slotPosition(int slot) const;

    /// A tank is never taken off.
    void removeFromParent(bool /*cleanup*/ = true) override {}

    // A tank takes no part in touches.
    void setTouchEnable() {}
    bool onTouchBegan(const Touch& /*touch*/) { return false; }
    void onTouchMoved(const Touch& /*touch*/) {}
    void onTouchEnded(const Touch& /*touch*/) {}

private:
    /// From the tank's centre.
    std::vector<Vec2> slotOffsets_;
};

}  // namespace game
