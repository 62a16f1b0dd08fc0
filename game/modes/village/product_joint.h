#pragma once

#include <string>
#include <vector>

#include "data/columns.h"
#include "engine/base/geometry.h"

namespace game {

/// Where one part of a figure hangs.
struct ProductJointPart {
    /// The parent of a part that hangs on the figure itself.
    static constexpr int kFigure = -1;

    int parent = kFigure;
    /// The point about which the part turns, in fractions of its size. It may lie outside the part.
    engine::Vec2 anchor{0.5f, 0.5f};
    /// From the parent's anchor, before the figure's position scale.
    engine::Vec2 offset{};
    /// The drawing order within the whole figure.
    int z = 0;
};

/// The joints of one figure, in the order of its parts.
struct ProductJoint {
    int productId = 0;
    std::vector<ProductJointPart> parts{};
    std::string scale{};
    /// c1 is the position scale, in fiftieths; the others are unused.
    columns::Spare<5> spare{""};

    static ProductJoint create(int productId);
    bool init(int id);

    /// Makes the joints a tree: a part whose parent does not exist, or that hangs from itself, goes onto the figure.
    void rehangStrayParts();
    /// The drawing order of a part among its parent's children.
    int relativeZ(const ProductJointPart& part) const;
};

}  // namespace game
