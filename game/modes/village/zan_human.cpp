/*
 * Walks a figure about the safe area, less a margin, one step at a time. After each step
 * startMovement tries the same direction again, and when that is blocked setMovement picks another
 * from those that have room. Moving and mirroring are kept on separate nodes: the carrier moves
 * and the body inside it flips.
 */
#include "modes/village/zan_human.h"

#include "app/asset_paths.h"
#include "app/game_application.h"
#include "engine/base/random.h"

namespace game {
namespace {

struct Heading {
    Vec2 step;
    /// The art faces left.
    bool mirrored;
};

// The index is the direction, so the order matters to kWalkedDirections and getOffset.
constexpr std::array kHeadings{
    Heading{{-50, -50}, false}, Heading{{-50, 25}, false}, Heading{{0, 50}, false}, Heading{{50, 25}, true},
    Heading{{50, 50}, true},    Heading{{50, -25}, true},  Heading{{0, -50}, true}, Heading{{-50, -25}, false},
};
constexpr Vec2 kStepWithoutHeading{-50, 0};
/// The directions that run along the edges of the isometric lands.
constexpr std::array kWalkedDirections{1, 3, 5, 7};

constexpr float kStepSeconds = 2;
constexpr float kEdgeMargin = 20;
constexpr int kAgeCode = 1;
constexpr int kWalkSequence = 0;

}  // namespace

bool ZANHuman::init(int productId) {
    bounds_ = director().safeArea().inset(kEdgeMargin * deviceScale());
    loadHumanBody(productId);
    setMovement();
    return true;
}

void ZANHuman::loadHumanBody(int productId) {
    // Starts in the corner at the bounds' origin. Of the walked directions only 3, with its step
    // of (50, 25), leads inside from there, so it comes first if there is room.
    carrier_ = addChildAt(bounds_.origin, Node::create());
    body_ = carrier_->addChild(ProductBody::create(productId, kAgeCode, false, folder::kHuman));
    body_->startNewAnimation(kWalkSequence);
}

Vec2 ZANHuman::getOffset(int direction) {
    const bool isKnown = direction >= 0 && direction < std::ssize(kHeadings);
    return (isKnown ? kHeadings[direction].step : kStepWithoutHeading) * deviceScale();
}

bool ZANHuman::isMovePosibleForDirection(int direction) const {
    const Vec2 target = carrier_->position() + getOffset(direction);
    // Steps add up with rounding errors, so one that returns to an edge may seem to end just inside it.
    constexpr float kRoundingMargin = 0.1f;
    // Shrinking the bounds by 0.1 makes a step that ends on the edge count as blocked.
    return bounds_.inset(kRoundingMargin).contains(target);
}

void ZANHuman::setMovement() {
    std::vector<int> possible;
    for (const int direction : kWalkedDirections) {
        if (isMovePosibleForDirection(direction)) possible.push_back(direction);
    }
    // Also keeps the remainder below from dividing by zero.
    if (possible.empty()) return body_->stopAllPartsActions();
    direction_ = possible[random::next() % possible.size()];
    startMovement();
}

void ZANHuman::startMovement() {
    // A direction from setMovement has just passed this same test, so the two methods do not call
    // each other endlessly.
    if (!isMovePosibleForDirection(direction_)) return setMovement();
    body_->setScale(kHeadings[direction_].mirrored ? -1 : 1, 1);
    carrier_->run(sequence(moveTo(kStepSeconds, carrier_->position() + getOffset(direction_)),
                           call([this] { startMovement(); })));
}

}  // namespace game
