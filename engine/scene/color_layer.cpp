/*
 * Fills a node's content rectangle with its colour and opacity; the paint names no texture, so the
 * renderer uses its white pixel.
 */
#include "engine/scene/color_layer.h"

#include "engine/render/renderer.h"

namespace engine {

bool ColorLayer::init(Color color, Size size, std::uint8_t opacity) {
    setColor(color);
    setContentSize(size);
    setOpacity(opacity);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) const {
    renderer.drawRect(toWorld, {{}, contentSize()}, {.color = color(), .opacity = opacity()});
}

}  // namespace engine
