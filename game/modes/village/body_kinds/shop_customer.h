#pragma once

#include "modes/village/product_body.h"

namespace game {

/// A customer of a shop, who repeats a sequence and cannot be touched.
class ShopCustomer : public Creatable<ShopCustomer, ProductBody> {
public:
    void callNextSequence() override { repeatSequence(); }
    bool containsTouchLocation(const Touch& /*touch*/) const override { return false; }
};

}  // namespace game
