#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A rectangle of one colour, placed by its lower-left corner.
class ColorLayer : public Creatable<ColorLayer> {
public:
    bool init(Color color, Size size, std::uint8_t opacity = kOpaque);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;
};

}  // namespace engine
