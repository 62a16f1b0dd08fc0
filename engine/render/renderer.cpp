/*
 * Turns the drawing calls of nodes into quads for a draw list, then submits the list to the
 * current GL target. For each frame, drawOver resets the scale, the clip and the mask counter,
 * runs the caller's callback, clears the target and submits. While the callback runs, clippedTo
 * and masked change the shared clip and mask around nested callbacks, and add stamps both on each
 * quad it keeps. Textures and programs are cached by file name and handed out as raw pointers that
 * the renderer owns.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/storage/files.h"

namespace engine {
namespace {

using MaskUse = DrawList::Mask::Use;

constexpr const char* kSpriteShader = R"(
precision highp float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

constexpr const char* kMaskShader = R"(
precision highp float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    if (texture2D(u_texture, v_texCoord).a < 0.5) discard;
    gl_FragColor = vec4(1.0);
})";

/// The stencil has eight bits; the values above this one are left for masks within masks.
constexpr int kHighestOuterMaskValue = 240;

// Untextured quads sample this, so the sprite shader's product leaves their vertex colour
// unchanged.
Image whitePixel() {
    Image image(1, 1);
    image.at(0, 0) = {255, 255, 255, 255};
    return image;
}

/// Light with no alpha hides nothing behind it, so additive quads need no blend function of their own.
Pixel vertexColor(const Paint& paint, float cornerOpacity) {
    // An opacity of 128 at a corner of 0.5 gives about 0.251, so a red of 255 becomes 64.
    const float alpha = paint.opacity / 255.0f * cornerOpacity;
    const auto scaled = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5f); };
    return {scaled(paint.color.red), scaled(paint.color.green), scaled(paint.color.blue),
            scaled(paint.additive ? 0 : kOpaque)};
}

}  // namespace

Renderer::Renderer()
    : white_(whitePixel()),
      spriteProgram_(Program::compile("the sprite shader", kSpriteShader)),
      maskProgram_(Program::compile("the mask shader", kMaskShader)) {}

const Texture* Renderer::texture(const std::string& image) {
    // A file that fails keeps its null entry, so it is not read or reported again.
    const auto [entry, isNew] = textures_.try_emplace(image);
    if (auto decoded = isNew ? Image::load(image) : std::nullopt) {
        decoded->multiplyByAlpha();
        entry->second = std::make_unique<Texture>(*decoded);
    }
    return entry->second.get();
}

const Program* Renderer::program(const std::string& fragmentFile) {
    const auto [entry, isNew] = programs_.try_emplace(fragmentFile);
    if (const auto source = isNew ? files::readAsset(fragmentFile) : std::nullopt) {
        entry->second = Program::compile(fragmentFile, *source);
    }
    return entry->second.get();
}

void Renderer::drawFrame(Size world, const Rect& viewport, const std::function<void()>& drawWorld) {
    drawOver(1, world, viewport, drawWorld);
    // Trimming waits until the list is submitted, because its quads may point at the textures of
    // lines.
    typesetter_.trim();
}

Image Renderer::drawToImage(Size size, const std::function<void()>& drawWorld) {
    const Image blank(static_cast<int>(size.width), static_cast<int>(size.height));
    const Texture canvas(blank);
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencil);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, blank.width, blank.height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas.handle(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);

    drawOver(0, size, {{}, size}, drawWorld);
    // This reads the bound framebuffer, so it must come before the unbinding below.
    Image image = readPixels({{}, size});
    image.divideByAlpha();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

Image Renderer::readPixels(const Rect& area) {
    Image image(static_cast<int>(area.size.width), static_cast<int>(area.size.height));
    glReadPixels(static_cast<int>(area.left()), static_cast<int>(area.bottom()), image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (int row = 0; row < image.height / 2; ++row) {
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + image.width, &image.at(0, image.height - 1 - row));
    }
    return image;
}

void Renderer::drawOver(float backgroundAlpha, Size world, const Rect& viewport,
                        const std::function<void()>& drawWorld) {
    pixelsPerUnit_ = {viewport.size.width / world.width, viewport.size.height / world.height};
    clip_ = {{}, world};
    lastMaskValue_ = 0;
    drawWorld();

    // The drawing methods only record quads, so clearing after the callback loses none of them.
    glClearColor(0, 0, 0, backgroundAlpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    list_.submit(world, viewport);
}

void Renderer::drawRect(const Transform& toWorld, const Rect& rect, const Paint& paint, Vec2 lowerLeft,
                        Vec2 upperRight) {
    add({Corner{toWorld.apply(rect.origin), lowerLeft},
         Corner{toWorld.apply(Vec2(rect.right(), rect.bottom())), {upperRight.x, lowerLeft.y}},
         Corner{toWorld.apply(Vec2(rect.right(), rect.top())), upperRight},
         Corner{toWorld.apply(Vec2(rect.left(), rect.top())), {lowerLeft.x, upperRight.y}}},
        paint, toWorld.isUpright());
}

void Renderer::add(const std::array<Corner, 4>& corners, const Paint& paint, bool isUpright) {
    DrawList::Quad quad;
    Vec2 lowest = corners[0].world;
    Vec2 highest = lowest;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Corner& corner = corners[index];
        quad.vertices[index] = {corner.world, corner.textureCoordinate, vertexColor(paint, corner.opacity)};
        lowest = glm::min(lowest, corner.world);
        highest = glm::max(highest, corner.world);
    }
    // Bounds are cut to the clip, so a quad wholly outside it is dropped here.
    quad.bounds = Rect::between(lowest, highest).intersection(clip_);
    if (quad.bounds.isEmpty() || paint.opacity == 0) return;

    const Texture* texture = paint.texture ? paint.texture : &white_;
    // While a mask is being drawn, the mask program replaces the paint's own; its discard keeps
    // pixels under half alpha from changing the stencil.
    const bool writesMask = mask_.use != MaskUse::None && mask_.use != MaskUse::Test;
    const Program* program = writesMask ? maskProgram_.get() : paint.program ? paint.program : spriteProgram_.get();
    // Corner opacities need no test: only drawQuad takes them from callers, and it passes
    // isUpright as false.
    const bool isSolid = isUpright && texture->isOpaque() && paint.opacity == kOpaque && !paint.additive &&
                         program == spriteProgram_.get();
    quad.state = {texture, program, mask_, !isSolid, clip_};
    // Behind a mask the quad may show only in part, so it cannot count as covering.
    quad.covers = isSolid && mask_.use == MaskUse::None;
    list_.add(quad);
}

void Renderer::clippedTo(const Rect& worldRect, const std::function<void()>& drawContent) {
    const Rect outer = std::exchange(clip_, clip_.intersection(worldRect));
    if (!clip_.isEmpty()) drawContent();
    clip_ = outer;
}

void Renderer::masked(const std::function<void()>& drawMask, const std::function<void()>& drawContent) {
    const DrawList::Mask outer = mask_;
    const bool isNested = outer.use != MaskUse::None;
    // An outermost mask takes a value that the frame has not used yet, and so needs no erasing afterwards.
    const int value = isNested ? outer.value + 1 : lastMaskValue_++ % kHighestOuterMaskValue + 1;
    // The first mask gets 1 and the 240th gets 240; the 241st gets 1 again, and from then on each
    // outermost mask resets the clip area first.
    if (!isNested && lastMaskValue_ > kHighestOuterMaskValue) {
        // The values have come round, so earlier masks may have left this one behind.
        mask_ = {MaskUse::Set, 0};
        drawRect({}, clip_, {});
    }

    // Nested inside value 5, the mask raises 5 to 6 and the content tests for 6, so it shows only
    // where both masks do.
    mask_ = isNested ? DrawList::Mask{MaskUse::Raise, outer.value} : DrawList::Mask{MaskUse::Set, value};
    drawMask();
    mask_ = {MaskUse::Test, value};
    drawContent();
    if (isNested) {
        // Drawing the mask again lowers 6 to 5 for the rest of the outer content, so drawMask must
        // draw the same both times.
        mask_ = {MaskUse::Lower, value};
        drawMask();
    }
    mask_ = outer;
}

Vec2 Renderer::nearestPixelCorner(Vec2 worldPoint) const {
    // At 2 pixels per unit, 3.3 becomes 6.6, rounds to 7 and comes back as 3.5.
    return glm::round(worldPoint * pixelsPerUnit_) / pixelsPerUnit_;
}

}  // namespace engine
