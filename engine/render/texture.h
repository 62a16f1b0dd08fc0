#pragma once

#include "engine/base/geometry.h"
#include "engine/render/image.h"

namespace engine {

/// A picture on the graphics device.
class Texture {
public:
    /// The image's colours must be multiplied by their alpha.
    explicit Texture(const Image& image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    unsigned handle() const { return handle_; }
    Size size() const { return size_; }
    /// Whether it hides all that is behind it.
    bool isOpaque() const { return opaque_; }

    /// The texture coordinates of a point of `region` (pixels, downward from the top), given in fractions of the
    /// region from its lower-left corner.
    Vec2 coordinate(const Rect& region, Vec2 fraction) const {
        return {(region.origin.x + region.size.width * fraction.x) / size_.width,
                (region.origin.y + region.size.height * (1 - fraction.y)) / size_.height};
    }

private:
    unsigned handle_ = 0;
    Size size_;
    bool opaque_;
};

}  // namespace engine
