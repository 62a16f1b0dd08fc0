#pragma once

#include <deque>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A ribbon that follows a moving point and fades behind it. The picture's x runs across it and its y along it.
class MotionStreak : public Creatable<MotionStreak> {
public:
    bool init(float fadeSeconds, float shortestSegment, float strokeWidth, Color color, const std::string& image);

    /// Leads the ribbon on to a point of the streak's own space.
    void extendTo(Vec2 point);
    /// Forgets the ribbon, so that the next point starts a new one.
    void reset() { trail_.clear(); }
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct TrailPoint {
        Vec2 position;
        float strength;
    };

    float fadeSeconds_ = 0;
    float shortestSegment_ = 0;
    float strokeWidth_ = 0;
    const Texture* texture_ = nullptr;
    std::deque<TrailPoint> trail_;
};

}  // namespace engine
