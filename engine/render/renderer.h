#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"
#include "engine/render/typesetter.h"

namespace engine {

/// What a quad is filled with. Without a texture it is plain colour.
struct Paint {
    const Texture* texture = nullptr;
    Color color = kWhite;
    std::uint8_t opacity = kOpaque;
    bool additive = false;
    const Program* program = nullptr;
};

struct Corner {
    Vec2 world;
    Vec2 textureCoordinate;
    float opacity = 1;
};

/// What nodes draw with. It also owns the textures, shaders and fonts, each of which is loaded once.
class Renderer {
public:
    Renderer();

    /// Null, after one asset error, when the file cannot be used.
    const Texture* texture(const std::string& image);
    const Program* program(const std::string& fragmentFile);
    Typesetter& typesetter() { return typesetter_; }

    /// Clears the current target to black and lets `drawWorld` fill `viewport` (pixels) with a world of that size.
    void drawFrame(Size world, const Rect& viewport, const std::function<void()>& drawWorld);
    /// The same into a transparent picture of `size` pixels.
    Image drawToImage(Size size, const std::function<void()>& drawWorld);
    /// What the last frame left in an area of the target.
    static Image readPixels(const Rect& area);

    // For nodes, while a frame is being drawn.

    /// The last two arguments are the texture coordinates of the lower-left and upper-right corners.
    void drawRect(const Transform& toWorld, const Rect& rect, const Paint& paint, Vec2 lowerLeft = {0, 1},
                  Vec2 upperRight = {1, 0});
    /// The corners go round the quad.
    void drawQuad(const std::array<Corner, 4>& corners, const Paint& paint) { add(corners, paint, false); }
    /// Skips `drawContent` when nothing of the rectangle can be seen.
    void clippedTo(const Rect& worldRect, const std::function<void()>& drawContent);
    /// Shows the content only where the mask is at least half opaque.
    void masked(const std::function<void()>& drawMask, const std::function<void()>& drawContent);

    bool isInClip(const Rect& worldRect) const { return !clip_.intersection(worldRect).isEmpty(); }
    Vec2 pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 nearestPixelCorner(Vec2 worldPoint) const;

private:
    void drawOver(float backgroundAlpha, Size world, const Rect& viewport, const std::function<void()>& drawWorld);
    void add(const std::array<Corner, 4>& corners, const Paint& paint, bool isUpright);

    Texture white_;
    std::unique_ptr<Program> spriteProgram_;
    std::unique_ptr<Program> maskProgram_;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
    std::unordered_map<std::string, std::unique_ptr<Program>> programs_;
    Typesetter typesetter_;

    DrawList list_;
    Vec2 pixelsPerUnit_{1, 1};
    Rect clip_;
    DrawList::Mask mask_;
    int lastMaskValue_ = 0;
};

}  // namespace engine
