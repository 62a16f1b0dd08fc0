/*
 * Shows part of a sprite by cutting its geometry and its texture coordinates by the same share, so
 * the picture is uncovered and not squeezed. The share comes from the percentage, which can be set
 * directly or moved over time by a tween. The fill mode picks a bar or a fan of sectors around the
 * centre.
 */
#include "engine/scene/progress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/actions.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// With eight sectors, no sector has a corner of the picture inside it.
constexpr float kSectors = 8;

/// Where the hand meets the edge of the picture, in fractions of its size.
Vec2 edgePoint(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    const Vec2 direction(-std::sin(angle), std::cos(angle));
    // Dividing by twice the larger component stretches the direction to the picture's edge: at
    // 0.125 turns both are 0.707 in size, which gives (-0.5, 0.5) and so the corner (0, 1).
    return kCentreAnchor + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

bool Progress::init(const std::string& image, Fill fill) {
    fill_ = fill;
    return Sprite::init(image);
}

void Progress::setPercentage(float percentage) {
    // A NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void Progress::runFromTo(float seconds, float fromPercentage, float toPercentage) {
    run(tween(seconds, [=, this](Node&) {
        return [=, this](float progress) { setPercentage(std::lerp(fromPercentage, toPercentage, progress)); };
    }));
}

void Progress::draw(Renderer& renderer, const Transform& toWorld) const {
    if (!showsPicture()) return;
    if (fill_ == Fill::LeftToRight) {
        drawBar(renderer, toWorld, percentage_ / 100);
    } else {
        drawSectors(renderer, toWorld, percentage_ / 100);
    }
}

void Progress::drawBar(Renderer& renderer, const Transform& toWorld, float share) const {
    renderer.drawRect(toWorld, {{}, {width() * share, height()}}, paint(), textureCoordinate({0, 0}),
                      textureCoordinate({share, 1}));
}

void Progress::drawSectors(Renderer& renderer, const Transform& toWorld, float share) const {
    const auto corner = [&](Vec2 fraction) {
        return Corner{toWorld.apply(fraction * Vec2(width(), height())), textureCoordinate(fraction)};
    };
    for (float from = 0; from < share; from += 1 / kSectors) {
        // A share of 0.3 gives sectors ending at 0.125, 0.25 and 0.3. The end corner is passed
        // twice, which makes the quad a triangle.
        const Corner end = corner(edgePoint(std::min(from + 1 / kSectors, share)));
        renderer.drawQuad({corner(kCentreAnchor), corner(edgePoint(from)), end, end}, paint());
    }
}

}  // namespace engine
