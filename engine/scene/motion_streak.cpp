/*
 * Keeps a queue of points, oldest at the front, and draws a quad between each pair of neighbours.
 * New points join at the back with strength 1, the per-frame update weakens them and drops faded
 * ones from the front, and drawing passes each point's strength on with its corners.
 */
#include "engine/scene/motion_streak.h"

#include <algorithm>

#include "engine/app/director.h"
#include "engine/render/renderer.h"

namespace engine {

bool MotionStreak::init(float fadeSeconds, float shortestSegment, float strokeWidth, Color color,
                        const std::string& image) {
    fadeSeconds_ = fadeSeconds;
    shortestSegment_ = shortestSegment;
    strokeWidth_ = strokeWidth;
    texture_ = director().renderer().texture(image);
    setColor(color);
    scheduleUpdate();
    return true;
}

void MotionStreak::extendTo(Vec2 point) {
    if (trail_.empty() || distance(trail_.back().position, point) >= shortestSegment_) trail_.push_back({point, 1});
}

void MotionStreak::update(float seconds) {
    for (TrailPoint& point : trail_) point.strength = std::max(0.0f, point.strength - seconds / fadeSeconds_);
    // A faded point stays while it is the start of a segment that still shows, or of the next one.
    while (trail_.size() > 1 && trail_[1].strength == 0) trail_.pop_front();
}

void MotionStreak::draw(Renderer& renderer, const Transform& toWorld) const {
    if (!texture_ || trail_.size() < 2) return;
    const std::size_t last = trail_.size() - 1;
    const auto corner = [&](std::size_t index, float side) {
        const Vec2 heading = trail_[std::min(index + 1, last)].position - trail_[index ? index - 1 : 0].position;
        // The heading joins the points on either side, so the quads that meet here share corners
        // and leave no gap at a bend. Where those points nearly coincide, dividing by the shortest
        // segment narrows the ribbon.
        const Vec2 across = Vec2(-heading.y, heading.x) / std::max(distance({}, heading), shortestSegment_);
        return Corner{toWorld.apply(trail_[index].position + across * strokeWidth_ * (side - 0.5f)),
                      {side, static_cast<float>(index) / static_cast<float>(last)},
                      trail_[index].strength};
    };
    for (std::size_t index = 0; index < last; ++index) {
        renderer.drawQuad({corner(index, 0), corner(index, 1), corner(index + 1, 1), corner(index + 1, 0)},
                          {.texture = texture_, .color = color(), .opacity = opacity()});
    }
}

}  // namespace engine
