/*
 * Keeps two picture names and a selected flag, shows the picture that matches the flag, and runs
 * the callback on activation.
 */
#include "engine/widgets/menu_item.h"

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kPressedBrightness = 0.8f;

}  // namespace

bool MenuItem::init(const std::string& normalImage, const std::string& selectedImage) {
    setImages(normalImage, selectedImage);
    return true;
}

void MenuItem::setImages(const std::string& normalImage, const std::string& selectedImage) {
    normalImage_ = normalImage;
    selectedImage_ = selectedImage;
    // Applies the current state again, so new pictures show at once and a pressed item stays
    // pressed.
    setSelected(selected_);
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    setTexture(selected ? selectedImage_ : normalImage_);
}

void MenuItem::activate() {
    // A copy, because the callback may replace itself.
    if (const TapHandler callback = callback_) callback(this);
}

void MenuItem::draw(Renderer& renderer, const Transform& toWorld) const {
    // Dimming is only for a selected item whose two picture names are equal; otherwise the texture
    // already tells the states apart.
    if (!selected_ || normalImage_ != selectedImage_ || !showsPicture()) return Sprite::draw(renderer, toWorld);
    Paint dimmed = paint();
    // Scales a copy of the paint, so the item's own colour is untouched: 200 becomes 160, and
    // alpha stays.
    for (std::uint8_t* channel : {&dimmed.color.red, &dimmed.color.green, &dimmed.color.blue}) {
        *channel = static_cast<std::uint8_t>(*channel * kPressedBrightness);
    }
    renderer.drawRect(toWorld, {{}, contentSize()}, dimmed, textureCoordinate({0, 0}), textureCoordinate({1, 1}));
}

}  // namespace engine
