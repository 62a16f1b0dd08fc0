#pragma once

#include <string>

#include "app/asset_paths.h"
#include "app/layout.h"

/// What the screens of the aquarium have in common.
namespace game {

inline constexpr Color kAquariumTeal{25, 102, 113};

inline Ref<Label> tealLabel(const std::string& text, float fontSize) {
    return boldFaceLabel(text, fontSize, kAquariumTeal);
}

inline Ref<Sprite> fishPicture(int fishId) {
    return Sprite::create(folder::kFishIcon + std::to_string(fishId) + ".png");
}

}  // namespace game
