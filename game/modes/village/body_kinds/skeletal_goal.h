#pragma once

#include "modes/village/product_body.h"

namespace game {

/// A figure that stands for a goal, and repeats its sequence.
class SkeletalGoal : public Creatable<SkeletalGoal, ProductBody> {
public:
    void callNextSequence() override { repeatSequence(); }
};

}  // namespace game
