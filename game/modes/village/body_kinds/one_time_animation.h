#pragma once

#include "modes/village/product_body.h"

namespace game {

/// An effect that plays once, at about twice the usual speed, and removes itself.
class OneTimeAnimation : public Creatable<OneTimeAnimation, ProductBody> {
public:
    void startNewAnimation(int sequenceIndex) override {
        frameRate_ = kFastFrameRate;
        ProductBody::startNewAnimation(sequenceIndex);
    }

    void callNextSequence() override { vanish(); }

private:
    static constexpr float kFastFrameRate = 50;
};

}  // namespace game
