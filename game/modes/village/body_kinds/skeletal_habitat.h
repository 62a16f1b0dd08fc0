#pragma once

#include "modes/village/product_body.h"

namespace game {

/// A habitat, which plays its sequence once and then stands still.
class SkeletalHabitat : public Creatable<SkeletalHabitat, ProductBody> {
public:
    void callNextSequence() override {}
};

}  // namespace game
