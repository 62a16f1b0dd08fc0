#pragma once

#include <string>
#include <vector>

#include "modes/village/product_animation.h"

/// The rules by which figures are built and moved.
namespace game::body_rules {

/// What follows the product id in the names of a figure's files. Its first letter is the age of the joint row.
std::string ageSuffix(int ageCode);
float skeletonScale(int ageCode);

/// The degrees clockwise by which a part turns from one keyframe to the next.
float turnBetween(const ProductAnimationFrame& from, const ProductAnimationFrame& to);

/// The lengths, in frames, of the moves that make up the walk of a sequence of `frameCount` frames.
std::vector<int> walkChunks(int frameCount);

}  // namespace game::body_rules
