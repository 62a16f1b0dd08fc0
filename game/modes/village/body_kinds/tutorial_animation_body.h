#pragma once

#include "modes/village/product_body.h"

namespace game {

/// A figure of a tutorial, which shows its sequence over and over.
class TutorialAnimationBody : public Creatable<TutorialAnimationBody, ProductBody> {
public:
    void callNextSequence() override { repeatSequence(); }
};

}  // namespace game
