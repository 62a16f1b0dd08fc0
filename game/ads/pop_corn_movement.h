#pragma once

#include <array>

#include "app/engine.h"

namespace game {

/// One flight of the pop-corn button: it darts about in each quarter of the window in turn, and returns to its start.
class PopCornMovement {
public:
    /// Any direction but `kAnticlockwise` counts as clockwise.
    enum Direction { kClockwise = 1, kAnticlockwise = 2 };
    enum Quadrant { kLowerRight = 1, kLowerLeft, kUpperLeft, kUpperRight };
    /// The centre of a quadrant, between two random points near it.
    using Stops = std::array<Vec2, 3>;

    /// Every flight has a path of its own, so none is kept.
    static PopCornMovement* sharedManager() { return nullptr; }
    static PopCornMovement create(Vec2 start, int direction);

    Stops getPoint(int quadrant) const;
    Action getMoveSequence() const;

private:
    void init(Vec2 start, int direction);
    void initializeVaribale();
    void setPoints();
    /// A random offset with the signs of `side`.
    Vec2 jitterToward(Vec2 side) const;

    int direction_ = kClockwise;
    Vec2 start_{};
    unsigned jitterRange_ = 0;
    float quadrantPauseSeconds_ = 0;
    float pointPauseSeconds_ = 0;
    float entrySeconds_ = 0;
    float stepSeconds_ = 0;
    std::array<Stops, 4> path_{};
};

}  // namespace game
