#pragma once

#include "modes/village/product_body.h"

namespace game {

/// The sparkle of a coin, which plays once and removes itself.
class CoinSparkAnimation : public Creatable<CoinSparkAnimation, ProductBody> {
public:
    void callNextSequence() override { vanish(); }
};

}  // namespace game
