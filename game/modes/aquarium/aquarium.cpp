/*
 * Loads a tank's picture and works out where its fish hover, relative to the tank's position.
 */
#include "modes/aquarium/aquarium.h"

#include "app/asset_paths.h"
#include "app/game_application.h"

namespace game {

bool Aquarium::init(int scenery) {
    return init(folder::kAquarium + "aquarium-bg-" + std::to_string(scenery) + ".png");
}

bool Aquarium::init(const std::string& image) {
    if (!Sprite::init(image)) return false;
    const float s = deviceScale();
    // In the middle, to the right, to the left.
    slotOffsets_ = {{0, -50 * s}, {200 * s, 50 * s}, {-200 * s, 50 * s}};
    return true;
}

// `slot` must be 0 to 2, as it is not checked.
Vec2 Aquarium::slotPosition(int slot) const {
    return position() + slotOffsets_[static_cast<std::size_t>(slot)];
}

}  // namespace game
