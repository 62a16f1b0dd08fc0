#pragma once

#include "modes/village/product_body.h"

namespace game {

/// A spark that plays once and removes itself. It is complete once constructed, and has no folder of its own.
class CoinSpark : public ProductBody {
public:
    CoinSpark(int productId, int ageCode, bool walks) { startConstract(productId, ageCode, walks); }

    void callNextSequence() override { vanish(); }
};

}  // namespace game
