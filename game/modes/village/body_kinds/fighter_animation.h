#pragma once

#include "modes/village/product_body.h"

namespace game {

/// A fighter, who makes one move and then waits to be given the next.
class FighterAnimation : public Creatable<FighterAnimation, ProductBody> {
public:
    void callNextSequence() override {}
};

}  // namespace game
