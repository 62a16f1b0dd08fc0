#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/engine.h"
#include "engine/skeleton/skeleton.h"
#include "modes/village/product_animation.h"
#include "modes/village/product_joint.h"

namespace game {

/// A jointed figure: a creature on its land, or a walker. It is a skeleton if its folder holds one, and otherwise a
/// tree of part sprites that the joint table hangs together and moves (see docs/figures.md).
///
/// It plays one numbered sequence at a time. What follows a sequence is up to `callNextSequence`, which the kinds in
/// body_kinds/ replace.
class ProductBody : public Creatable<ProductBody> {
public:
    /// The current sequence before any has been started, and from a jump on.
    static constexpr int kNoSequence = 9999;
    static constexpr int kJumpSequence = 99;

    /// An empty figure.
    bool init() { return true; }
    /// From the product's own folder among the animals. One that `walks` moves sideways in sequences with a distance.
    bool init(int productId, int ageCode, bool walks);
    /// `baseFolder` ends in "/".
    bool init(int productId, int ageCode, bool walks, const std::string& baseFolder);

    /// Also takes the figure apart.
    void removeFromParent(bool cleanup = true) override;

    /// A sequence that the figure does not have starts nothing. A skeleton always plays its animation "1".
    virtual void startNewAnimation(int sequenceIndex);
    /// Called when a sequence has ended.
    virtual void callNextSequence();
    int currentSequence() const { return currentSequence_; }

    /// In the order of the joints; none for a skeleton.
    const std::vector<Ref<Sprite>>& parts() const { return parts_; }
    /// Turns a point measured from a parent part's anchor into that part's own space.
    Vec2 getPointFromParentLeft(Vec2 point, int parentIndex) const;
    static Size getMyLandSize(int productId);
    /// -1 for left and +1 for right: back towards the middle once the figure has left its range.
    int getDirectionForCurrentPosition() const;

    void addShadow();
    void addBlendMode();
    /// From 0 to 255, for all parts.
    void setOpacity(float value);
    /// A dark silhouette.
    void setBlackAndWhite();
    void setProductToWhite();
    void stopAllPartsActions();
    void pauseAllPartsActions(bool pauses);
    /// Three bounces, each half as high as the one before.
    void runJumpAction();
    void runTouchInteract() { callNextSequence(); }
    /// Never true for a skeleton.
    virtual bool containsTouchLocation(const Touch& touch) const;

protected:
    void startConstract(int productId, int ageCode, bool walks);

    // The endings that the kinds choose from
    void repeatSequence() { startNewAnimation(currentSequence_); }
    void vanish();

    float frameRate_ = kUsualFrameRate;
    /// Has a sequence followed by a random one, rather than by itself. Nothing sets it.
    bool picksRandomSequence_ = false;

private:
    using Keyframes = std::span<const ProductAnimationFrame>;

    static constexpr float kUsualFrameRate = 24;
    /// Every keyframe time is stretched by this.
    static constexpr float kTimeFactor = 1.2f;
    /// Multiplies the position scale, the shadow's offset and the height of a jump.
    static constexpr float kSizeFactor = 1;
    static constexpr int kSkeletonSequence = 1;
    static constexpr const char* kShadowName = "shadow";

    // Assembly
    void constructBodyWithLevel(int ageCode, bool walks);
    void loadSkeleton(const std::string& fileStem, int ageCode);
    bool loadJoints();
    std::string findTexture() const;
    std::string findPlist() const;
    void getPartRectFromPlist(const std::string& plistPath);
    void loadParts(const std::string& texture);
    void loadAnimFrames();
    std::string ageLetter() const { return ageSuffix_.substr(0, 1); }

    // Animation
    void playSkeleton() { skeleton_->play(std::to_string(currentSequence_), false); }
    void selectKeyframes();
    void posePart(std::size_t index, const ProductAnimationFrame& keyframe);
    void runTracks(std::size_t index, int frameCount);
    void startWalk(int distance, int frameCount);
    void triggerFinishesSequence();
    Vec2 partPosition(std::size_t index, Vec2 offset) const;
    float secondsFor(float frames) const { return kTimeFactor * frames / frameRate_; }

    /// The skeleton, or the parts and whatever hangs on them directly.
    std::vector<Node*> drawnNodes() const;

    std::string baseFolder_;
    int productId_ = 0;
    std::string ageSuffix_;
    Ref<Skeleton> skeleton_;
    ProductJoint joints_;
    ProductAnimation animation_;
    std::map<std::string, Rect> partRects_;
    std::vector<Ref<Sprite>> parts_;
    float positionScale_ = 1;

    int currentSequence_ = kNoSequence;
    /// How often the current sequence has been started again in a row.
    int repeatCount_ = 0;
    /// The current sequence's keyframes of each part, within `animation_`.
    std::vector<Keyframes> keyframeLists_;
    int finishedTracks_ = 0;

    bool walks_ = false;
    int walkingDirection_ = -1;
    Vec2 walkCentre_{};
};

}  // namespace game
