/*
 * Draws the quads of a frame in the order they were added, after cutting away what opaque quads in
 * front of them hide. `submit` lets `dropCovered` shrink or remove quads, turns the rest into one
 * array of triangles, and has `apply` set the OpenGL state for each run of quads that share it.
 * The attribute pointers lead straight into `triangles_`, so it must stay untouched until the last
 * draw call.
 */
#include "engine/render/draw_list.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <ranges>

#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Smaller quads hide too little to be worth comparing with every other one.
constexpr float kSmallestCoverArea = 100 * 100;
// Bridges hairline gaps that come from rounding. It also cuts slightly past the edge of the cover,
// so that the rest no longer meets that cover and the loop in `uncoveredPart` ends.
constexpr float kEdgeTolerance = 0.01f;
// Both triangles share the diagonal from corner 0 to corner 2, so the vertices of a quad have to
// run around it in order.
constexpr std::array kTriangleCorners{0u, 1u, 2u, 0u, 2u, 3u};

/// Cuts from `rect` the side that `cover` hides entirely, if there is one.
bool cutCoveredSide(Rect& rect, const Rect& cover) {
    // A cover that lies wholly to one side would pass the tests below and move an edge outwards.
    if (rect.intersection(cover).isEmpty()) return false;
    const Rect reach = cover.inset(-kEdgeTolerance);
    Vec2 lowest = rect.origin;
    Vec2 highest(rect.right(), rect.top());
    const Vec2 reachHighest(reach.right(), reach.top());
    for (const int axis : {0, 1}) {
        const int other = 1 - axis;
        // The cover has to span the rectangle along the other axis, or the rest would not be a
        // rectangle. With a rectangle from 0 to 10 both ways, a cover with x from 6 to 20 and y
        // from -5 to 15 leaves x from 0 to 5.99.
        if (reach.origin[other] > lowest[other] || reachHighest[other] < highest[other]) continue;
        if (reach.origin[axis] <= lowest[axis]) {
            lowest[axis] = reachHighest[axis];
        } else if (reachHighest[axis] >= highest[axis]) {
            highest[axis] = reach.origin[axis];
        } else {
            continue;
        }
        rect = Rect::between(lowest, highest);
        return true;
    }
    return false;
}

Rect uncoveredPart(Rect rect, const std::vector<Rect>& covers) {
    // One cut can make another possible, so the covers are tried until none cuts. In a 10 by 10
    // box, a cover of x 0 to 4 and y 0 to 6 cuts nothing at first; once another has taken y 6 to
    // 10, it spans the remaining height and takes the left side.
    for (bool shrank = true; shrank && !rect.isEmpty();) {
        shrank = false;
        for (const Rect& cover : covers) shrank |= cutCoveredSide(rect, cover);
    }
    return rect;
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

GLint pixel(float coordinate) {
    return static_cast<GLint>(std::lround(coordinate));
}

void pointAt(Program::Attribute attribute, GLint components, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so that 255 reaches the shader as 1; floats pass as they are.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(DrawList::Vertex), first);
}

}  // namespace

void DrawList::submit(Size world, const Rect& viewport) {
    dropCovered();
    // `front()` below needs at least one vertex.
    if (quads_.empty()) return;

    const Vec2 worldExtent(world.width, world.height);
    triangles_.clear();
    for (const Quad& quad : quads_) {
        for (const unsigned corner : kTriangleCorners) {
            Vertex& vertex = triangles_.emplace_back(quad.vertices[corner]);
            // Maps 0 to `world` onto -1 to 1: in a world 800 wide, x = 600 becomes 0.5.
            vertex.position = vertex.position * 2.0f / worldExtent - 1.0f;
        }
    }
    // Taken after the last vertex is in, because a growing vector moves its storage.
    pointAt(Program::kPosition, 2, GL_FLOAT, &triangles_.front().position);
    pointAt(Program::kTextureCoordinate, 2, GL_FLOAT, &triangles_.front().textureCoordinate);
    pointAt(Program::kColor, 4, GL_UNSIGNED_BYTE, &triangles_.front().color);
    glViewport(pixel(viewport.left()), pixel(viewport.bottom()), pixel(viewport.size.width),
               pixel(viewport.size.height));
    // Fits colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    for (std::size_t first = 0, end = 0; first < quads_.size(); first = end) {
        while (end < quads_.size() && quads_[end].state == quads_[first].state) ++end;
        apply(quads_[first].state, Vec2(viewport.size.width, viewport.size.height) / worldExtent, viewport.origin);
        // If the first two of three quads share a state, this draws 12 vertices from 0 and then 6
        // from 12.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * kTriangleCorners.size()),
                     static_cast<GLsizei>((end - first) * kTriangleCorners.size()));
    }
    // `glClear` obeys the scissor and the colour mask, so neither may stay as the last batch left
    // it.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    quads_.clear();
}

void DrawList::dropCovered() {
    std::vector<Rect> covers;
    // Later quads lie in front, so going backwards each quad is compared with just the covers
    // before it.
    for (Quad& quad : std::views::reverse(quads_)) {
        const Rect uncovered = uncoveredPart(quad.bounds, covers);
        if (quad.covers && !uncovered.isEmpty() &&
            quad.bounds.size.width * quad.bounds.size.height >= kSmallestCoverArea) {
            // The full box is kept, not the uncovered part, as larger covers span more; what it
            // lacks is hidden by the covers already listed.
            covers.push_back(quad.bounds);
        }
        // One unit stays under the cover, so that rounding to pixels opens no seam.
        if (uncovered != quad.bounds) quad.state.clip = quad.state.clip.intersection(uncovered.inset(-1));
        quad.bounds = uncovered;
    }
    std::erase_if(quads_, [](const Quad& quad) { return quad.bounds.isEmpty(); });
}

void DrawList::apply(const State& state, Vec2 pixelsPerUnit, Vec2 viewportOrigin) {
    state.program->use();
    glBindTexture(GL_TEXTURE_2D, state.texture->handle());
    setEnabled(GL_BLEND, state.blends);

    const Rect clip = Transform(viewportOrigin, 0, pixelsPerUnit).apply(state.clip);
    // Sizes are differences of rounded edges, so that neighbouring clips meet. From 10.4 to 20.6
    // gives 10 to 21, 11 pixels, where the rounded width would be 10.
    glScissor(pixel(clip.left()), pixel(clip.bottom()), pixel(clip.right()) - pixel(clip.left()),
              pixel(clip.top()) - pixel(clip.bottom()));

    using enum Mask::Use;
    const Mask::Use use = state.mask.use;
    const bool paints = use == None || use == Test;
    glColorMask(paints, paints, paints, paints);
    setEnabled(GL_STENCIL_TEST, use != None);
    // `Set` writes the value wherever it draws, while the others act where the stencil already
    // equals it. `Raise` with value 1 turns 1 into 2, and `Lower` with value 2 turns it back.
    glStencilFunc(use == Set ? GL_ALWAYS : GL_EQUAL, state.mask.value, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, use == Set ? GL_REPLACE : use == Raise ? GL_INCR : use == Lower ? GL_DECR : GL_KEEP);
}

}  // namespace engine
