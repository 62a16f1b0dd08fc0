/*
 * Keeps the parent links of a figure's parts usable. rehangStrayParts has to run before relativeZ,
 * which takes a parent's index on trust and looks it up directly.
 */
#include "modes/village/product_joint.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/log.h"

namespace game {
namespace {

bool isPart(const std::vector<ProductJointPart>& parts, int index) {
    return index >= 0 && index < std::ssize(parts);
}

// Climbs from parent to parent until it meets the part again or leaves the list.
bool hangsFromItself(const std::vector<ProductJointPart>& parts, int index) {
    int ancestor = parts[index].parent;
    // Bounded, because the way up may lead into a loop of other parts.
    for (std::size_t step = 0; step < parts.size() && isPart(parts, ancestor); ++step) {
        if (ancestor == index) return true;
        ancestor = parts[ancestor].parent;
    }
    return false;
}

}  // namespace

ProductJoint ProductJoint::create(int productId) {
    ProductJoint joints;
    joints.init(productId);
    return joints;
}

bool ProductJoint::init(int id) {
    productId = id;
    return true;
}

void ProductJoint::rehangStrayParts() {
    for (int index = 0; index < std::ssize(parts); ++index) {
        int& parent = parts[index].parent;
        // Of two parts that hang on each other, the first goes onto the figure. That breaks the
        // loop, so the second keeps its parent.
        if (parent == ProductJointPart::kFigure || (isPart(parts, parent) && !hangsFromItself(parts, index))) continue;
        engine::log::assetError("figure " + std::to_string(productId) + ", joint " + std::to_string(index),
                                "cannot hang on joint " + std::to_string(parent));
        parent = ProductJointPart::kFigure;
    }
}

int ProductJoint::relativeZ(const ProductJointPart& part) const {
    if (part.parent == ProductJointPart::kFigure) return part.z;
    using Limits = std::numeric_limits<int>;
    // A part at 5 on a parent at 8 gets -3. The subtraction is done in 64 bits because two extreme
    // values can overflow an int.
    const std::int64_t difference = std::int64_t{part.z} - parts[part.parent].z;
    return static_cast<int>(std::clamp<std::int64_t>(difference, Limits::min(), Limits::max()));
}

}  // namespace game
