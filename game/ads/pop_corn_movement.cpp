/*
 * Works out a random path through the four quarters of the window and turns it into one action.
 * The path is fixed when the movement is created: the timings and the jitter range are set first,
 * then three stops are drawn for each quarter in the order the direction asks for. Building the
 * action afterwards only reads them, so it can be repeated with the same result.
 */
#include "ads/pop_corn_movement.h"

#include <algorithm>

#include "app/game_application.h"
#include "engine/base/random.h"

namespace game {
namespace {

constexpr float kClosingPauseSeconds = 1;

// The sides hold only signs, 1 or -1 for each axis; the distance is drawn at random.
struct QuadrantShape {
    /// In fractions of the window.
    Vec2 centre;
    /// On which side of the centre the first and the last stop lie.
    Vec2 firstSide;
    Vec2 lastSide;
};

QuadrantShape shapeOf(int quadrant) {
    switch (quadrant) {
        case PopCornMovement::kLowerRight:
            return {{0.75f, 0.25f}, {1, -1}, {-1, -1}};
        case PopCornMovement::kLowerLeft:
            return {{0.25f, 0.25f}, {1, 1}, {-1, 1}};
        case PopCornMovement::kUpperLeft:
            return {{0.25f, 0.75f}, {-1, 1}, {1, 1}};
        // Serves the upper right quarter, and any unknown number as well.
        default:
            return {{0.75f, 0.75f}, {-1, -1}, {1, -1}};
    }
}

}  // namespace

PopCornMovement PopCornMovement::create(Vec2 start, int direction) {
    PopCornMovement movement;
    movement.init(start, direction);
    return movement;
}

void PopCornMovement::init(Vec2 start, int direction) {
    start_ = start;
    direction_ = direction;
    // Must run before setPoints, which takes a remainder by jitterRange_ and would otherwise
    // divide by zero.
    initializeVaribale();
    setPoints();
}

void PopCornMovement::initializeVaribale() {
    jitterRange_ = 100;
    quadrantPauseSeconds_ = 4;
    pointPauseSeconds_ = 0.5f;
    entrySeconds_ = 1;
    stepSeconds_ = 0.2f;
}

void PopCornMovement::setPoints() {
    std::array quadrants{kLowerRight, kLowerLeft, kUpperLeft, kUpperRight};
    // The list is in clockwise order, so anticlockwise starts at the upper right and ends at the
    // lower right.
    if (direction_ == kAnticlockwise) std::ranges::reverse(quadrants);
    for (std::size_t leg = 0; leg < path_.size(); ++leg) path_[leg] = getPoint(quadrants[leg]);
}

PopCornMovement::Stops PopCornMovement::getPoint(int quadrant) const {
    const QuadrantShape shape = shapeOf(quadrant);
    const Size window = director().windowSize();
    // In a window of 800 by 600 the lower right centre is (600, 150).
    const Vec2 centre = shape.centre * Vec2(window.width, window.height);
    return {centre + jitterToward(shape.firstSide), centre, centre + jitterToward(shape.lastSide)};
}

Vec2 PopCornMovement::jitterToward(Vec2 side) const {
    // Each axis gets its own draw from 0 to 99, before the sign and the scale.
    return side * Vec2{random::next() % jitterRange_, random::next() % jitterRange_} * deviceScale();
}

Action PopCornMovement::getMoveSequence() const {
    std::vector<Action> steps;
    for (const auto& [first, centre, last] : path_) {
        // A quarter takes 6.4 seconds; with the 1.2 of the return, the whole flight lasts 26.8.
        steps.push_back(sequence(moveTo(entrySeconds_, first), delay(pointPauseSeconds_), moveTo(stepSeconds_, centre),
                                 delay(pointPauseSeconds_), moveTo(stepSeconds_, last), delay(quadrantPauseSeconds_)));
    }
    steps.push_back(sequence(moveTo(stepSeconds_, start_), delay(kClosingPauseSeconds)));
    return sequence(std::move(steps));
}

}  // namespace game
