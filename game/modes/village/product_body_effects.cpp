// What else can be asked of a ProductBody: a shadow, tints, a pause, a jump and a touch test.

#include <algorithm>

#include "app/asset_paths.h"
#include "app/layout.h"
#include "modes/village/product_body.h"

namespace game {
namespace {

// Low enough to draw the shadow behind siblings that have a higher z.
constexpr int kShadowZ = -100;

/// People pause at the start of the sequence that they are playing, creatures at the start of their habit.
constexpr int kFirstPerson = 9902;
constexpr int kLastPerson = 9959;
constexpr int kHabitSequence = 1;
constexpr int kHighestResumableSequence = 100;

/// A jump sets the count of finished tracks far beyond any that a sequence reaches.
constexpr int kTracksOfJump = 9999;
// runJumpAction compares with this, so a count that a jump has set to 9999 reads as a jump under
// way.
constexpr int kMostTracksBeforeJump = 999;

// The two moves cancel out, so the node ends at the height where it began.
Action bounce(float height, float secondsEachWay) {
    return sequence(moveBy(secondsEachWay, {0, height}), moveBy(secondsEachWay, {0, -height}));
}

}  // namespace

// Goes one level deep: children of a part's children are left out. A part that is itself a child
// of another part would be listed twice, which does no harm while callers set plain values and do
// not add to them.
std::vector<Node*> ProductBody::drawnNodes() const {
    if (skeleton_) return {skeleton_.get()};
    std::vector<Node*> nodes;
    for (Sprite* part : parts_) {
        nodes.push_back(part);
        nodes.insert(nodes.end(), part->children().begin(), part->children().end());
    }
    return nodes;
}

// The shadow joins neither parts_ nor the skeleton, so the tints and setOpacity, which go through
// drawnNodes, pass it by.
void ProductBody::addShadow() {
    const Ref<Sprite> shadow = scaled(0.4f, Sprite::create(folder::kStore + "shadow.png"));
    addChildAt(Vec2(7, 3) * kSizeFactor, shadow, kShadowZ)->setName(kShadowName);
}

void ProductBody::addBlendMode() {
    for (Node* node : drawnNodes()) {
        // Nodes that are not sprites keep their own blending.
        if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setAdditive(true);
    }
}

void ProductBody::setOpacity(float value) {
    // Clamped before the cast, because converting a float outside the range of the integer type is
    // undefined. -3 becomes 0.
    const auto level = static_cast<std::uint8_t>(std::clamp<float>(value, 0, kOpaque));
    for (Node* node : drawnNodes()) node->setOpacity(level);
}

void ProductBody::setBlackAndWhite() {
    for (Node* node : drawnNodes()) node->setColor(kBlack);
}

void ProductBody::setProductToWhite() {
    for (Node* node : drawnNodes()) node->setColor(kWhite);
}

// The body's own actions, such as a walk, go on. With the tracks gone nothing calls
// triggerFinishesSequence, so no further sequence follows until startNewAnimation runs again.
void ProductBody::stopAllPartsActions() {
    if (skeleton_) return skeleton_->clearTrack();
    for (Sprite* part : parts_) {
        part->stopAllActions();
        part->unscheduleAll();
    }
}

void ProductBody::pauseAllPartsActions(bool pauses) {
    if (skeleton_) return pauses ? skeleton_->clearTrack() : playSkeleton();

    if (pauses) {
        const bool isPerson = productId_ >= kFirstPerson && productId_ <= kLastPerson;
        // Starting the sequence poses the parts on their first keyframes. The pause has to come
        // after it, since the new tracks are what is being held.
        startNewAnimation(isPerson ? currentSequence_ : kHabitSequence);
        for (Sprite* part : parts_) part->pause();
        pause();
    } else {
        for (Sprite* part : parts_) part->resume();
        resume();
        if (currentSequence_ > kHighestResumableSequence) callNextSequence();
    }
}

void ProductBody::runJumpAction() {
    // Ignores a second jump while one is marked, either by the track count or by the sequence.
    if (finishedTracks_ > kMostTracksBeforeJump || currentSequence_ == kJumpSequence) return;
    stopAllActions();
    finishedTracks_ = kTracksOfJump;
    currentSequence_ = kJumpSequence;
    // Three bounces of falling height take 0.4, 0.2 and 0.1 seconds, 0.7 in all, before the touch
    // interaction runs.
    run(sequence(bounce(20 * kSizeFactor, 0.2f), bounce(10 * kSizeFactor, 0.1f), bounce(5 * kSizeFactor, 0.05f),
                 call([this] { runTouchInteract(); })));
}

bool ProductBody::containsTouchLocation(const Touch& touch) const {
    return std::ranges::any_of(parts_, [&](const Sprite* part) { return part->isHit(touch.location); });
}

}  // namespace game
