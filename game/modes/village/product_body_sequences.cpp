// How a ProductBody plays its sequences and walks.

#include <algorithm>
#include <array>
#include <cmath>

#include "app/game_application.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "modes/village/body_rules.h"
#include "modes/village/db_product_joint.h"
#include "modes/village/number_fields.h"
#include "modes/village/product_body.h"

namespace game {
namespace {

/// What a walking figure picks from at random; a sequence is as likely as it is frequent here.
constexpr std::array allowedSequences{0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 3, 3};

/// Move, scale, rotate and fade.
constexpr int kTracksPerPart = 4;

// Before device scaling. Half of it, 64, is the usual reach of a walk to either side.
constexpr float kLandSide = 128;
/// In its first plays of this sequence a figure roams farther.
constexpr int kRoamingSequence = 1;
// Compared inclusively with a repeat count that starts at 0, so it covers 17 plays in a row.
constexpr int kRoamingRepeats = 16;
constexpr float kRoamingFactor = 3;

// A keyframe's opacity is a fraction: 0.5 gives half of kOpaque, and 1.7 is treated as 1.
std::uint8_t opacityOf(const ProductAnimationFrame& keyframe) {
    return static_cast<std::uint8_t>(std::clamp(keyframe.opacity, 0.0f, 1.0f) * kOpaque);
}

}  // namespace

// Every sequence starts here: the parts are stopped, posed and given new tracks, and then the body
// may walk. When the last track ends, triggerFinishesSequence leads to callNextSequence, which can
// come back here.
void ProductBody::startNewAnimation(int sequenceIndex) {
    // Has to be worked out before currentSequence_ changes. Playing sequence 2 three times in a
    // row gives counts 0, 1 and 2; another index goes back to 0.
    repeatCount_ = sequenceIndex == currentSequence_ ? repeatCount_ + 1 : 0;
    currentSequence_ = skeleton_ ? kSkeletonSequence : sequenceIndex;
    if (skeleton_) return playSkeleton();
    // A figure without a joint row has nothing to play.
    if (animation_.productId == 0) return;

    const NumberFields frameCounts(DBProductJoint::kTable, animation_.frames, ",");
    const NumberFields distances(DBProductJoint::kTable, animation_.distance, ",");
    const auto field = static_cast<std::size_t>(sequenceIndex);
    // A sequence needs an entry in both lists, so the shorter one sets the limit. With 4 frame
    // counts and 3 distances, sequence 3 is not played, and the parts keep doing what they did.
    if (sequenceIndex < 0 || field >= std::min(frameCounts.size(), distances.size())) return;
    const int frameCount = frameCounts.integer(field);
    const int walkDistance = distances.integer(field);

    // Repeats reuse the keyframes already in keyframeLists_.
    if (repeatCount_ == 0) selectKeyframes();
    // Reset before any track runs, so that ends from the previous sequence are not counted for
    // this one.
    finishedTracks_ = 0;
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        parts_[index]->stopAllActions();
        // A part without keyframes keeps the pose it has.
        if (!keyframeLists_[index].empty()) posePart(index, keyframeLists_[index].front());
        runTracks(index, frameCount);
    }
    // Ends a walk left over from the previous sequence, which would otherwise add to the new one.
    stopAllActions();
    if (walks_ && walkDistance > 0) startWalk(walkDistance, frameCount);
}

void ProductBody::selectKeyframes() {
    for (int part = 0; part < std::ssize(parts_); ++part) {
        keyframeLists_[part] = animation_.keyframes(currentSequence_, part);
        if (!keyframeLists_[part].empty()) continue;
        log::assetError("figure " + std::to_string(productId_) + ", sequence " + std::to_string(currentSequence_),
                        "no keyframes for joint " + std::to_string(part));
    }
}

void ProductBody::posePart(std::size_t index, const ProductAnimationFrame& keyframe) {
    Sprite& part = *parts_[index];
    part.setPosition(partPosition(index, keyframe.position));
    part.setRotation(keyframe.rotation);
    part.setScale(keyframe.scale.x, keyframe.scale.y);
    part.setOpacity(opacityOf(keyframe));
}

void ProductBody::runTracks(std::size_t index, int frameCount) {
    // Gives one part four parallel tracks, and each ends by reporting to triggerFinishesSequence.
    // A part without keyframes runs tracks that hold nothing but that report, so the expected
    // total stays the same for all parts.
    const Keyframes keyframes = keyframeLists_[index];
    std::array<std::vector<Action>, kTracksPerPart> tracks;
    auto& [moves, scales, turns, fades] = tracks;
    for (std::size_t step = 0; step < keyframes.size(); ++step) {
        // The last keyframe leads back to the first, which it reaches as the sequence ends.
        const bool isLast = step + 1 == keyframes.size();
        const ProductAnimationFrame& from = keyframes[step];
        const ProductAnimationFrame& to = keyframes[isLast ? 0 : step + 1];
        // Keyframes at frames 0, 10 and 30 in a sequence of 40 frames give steps of 10, 20 and 40
        // - 30 = 10 frames.
        const float frames = static_cast<float>(isLast ? frameCount : to.frame) - static_cast<float>(from.frame);
        // A lone keyframe has nowhere to go, so its part reports at once and does not hold up the
        // sequence.
        const float seconds = keyframes.size() == 1 ? 0 : secondsFor(frames);

        moves.push_back(moveTo(seconds, partPosition(index, to.position)));
        scales.push_back(scaleTo(seconds, to.scale.x, to.scale.y));
        // Turns are relative, unlike the other three tracks, so they rely on posePart having set
        // the first keyframe's rotation.
        turns.push_back(rotateBy(seconds, body_rules::turnBetween(from, to)));
        fades.push_back(fadeTo(seconds, opacityOf(to)));
    }
    for (std::vector<Action>& track : tracks) {
        track.push_back(call([this] { triggerFinishesSequence(); }));
        parts_[index]->run(sequence(std::move(track)));
    }
}

void ProductBody::triggerFinishesSequence() {
    // Six parts make 24 tracks, so the 24th report moves on.
    if (++finishedTracks_ >= kTracksPerPart * std::ssize(parts_)) callNextSequence();
}

void ProductBody::callNextSequence() {
    if (!picksRandomSequence_) return repeatSequence();
    // Of the twelve entries six are 0, four are 2 and two are 3, so the chances are 1/2, 1/3 and
    // 1/6. Figures that do not walk stay with 0.
    startNewAnimation(walks_ ? allowedSequences[random::next() % allowedSequences.size()] : 0);
}

// Moves the whole body sideways while the tracks move its parts. The direction is chosen once,
// before the walk, so a walk may end past the edge and the next one leads back.
void ProductBody::startWalk(int distance, int frameCount) {
    walkingDirection_ = getDirectionForCurrentPosition();
    const auto direction = static_cast<float>(walkingDirection_);
    // The art faces left.
    setScale(-direction * std::abs(scaleX()), scaleY());

    // Whole units only: a distance of 45 at a position scale of 0.5 gives 22.
    const float scaledDistance = std::trunc(static_cast<float>(distance) * positionScale_);
    std::vector<Action> moves;
    for (const int chunk : body_rules::walkChunks(frameCount)) {
        const auto frames = static_cast<float>(chunk);
        // Each chunk covers its share of the way, which keeps the speed even: 10 of 40 frames at a
        // scaled distance of 22 make 5.5.
        const float length = scaledDistance * frames / static_cast<float>(frameCount);
        moves.push_back(moveBy(secondsFor(frames), {direction * length, 0}));
    }
    run(sequence(std::move(moves)));
}

Size ProductBody::getMyLandSize(int /*productId*/) {
    return Size{kLandSide, kLandSide} * deviceScale();
}

int ProductBody::getDirectionForCurrentPosition() const {
    const float halfWidth = getMyLandSize(productId_).width / 2;
    const float factor = currentSequence_ == kRoamingSequence && repeatCount_ <= kRoamingRepeats ? kRoamingFactor : 1;
    // With the centre at 0 and a device scale of 1, a figure turns back beyond 64, or beyond 192
    // while it roams. Between the two limits it keeps its direction.
    if (position().x > (walkCentre_.x + halfWidth) * factor) return -1;
    if (position().x < (walkCentre_.x - halfWidth) * factor) return 1;
    return walkingDirection_;
}

}  // namespace game
