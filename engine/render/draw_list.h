#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/image.h"

namespace engine {

class Program;
class Texture;

/// The quads of one frame. They are collected first, so that what later quads cover need not be drawn at all.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 textureCoordinate;
        Pixel color;
    };

    /// How a quad uses the stencil buffer.
    struct Mask {
        enum class Use { None, Test, Set, Raise, Lower };

        Use use = Use::None;
        int value = 0;

        bool operator==(const Mask&) const = default;
    };

    /// Neighbouring quads with the same state are drawn as one batch.
    struct State {
        const Texture* texture = nullptr;
        const Program* program = nullptr;
        Mask mask;
        bool blends = true;
        Rect clip;

        bool operator==(const State&) const = default;
    };

    struct Quad {
        std::array<Vertex, 4> vertices;
        State state;
        /// The part of the quad's box that lies in its clip.
        Rect bounds;
        /// Whether it hides everything behind `bounds`.
        bool covers = false;
    };

    void add(const Quad& quad) { quads_.push_back(quad); }

    /// Draws the quads and empties the list. The rectangle from the origin to `world` fills `viewport` (pixels).
    void submit(Size world, const Rect& viewport);

private:
    void dropCovered();
    static void apply(const State& state, Vec2 pixelsPerUnit, Vec2 viewportOrigin);

    std::vector<Quad> quads_;
    std::vector<Vertex> triangles_;
};

}  // namespace engine
