/*
 * Plays one animation at a time on a set of joints and draws them as they stand at the current
 * time. Starting an animation rewinds the clock, and the update moves it and reports completion.
 * Drawing rebuilds the poses from the rest poses and the tracks, so no pose is carried from frame
 * to frame.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"

namespace engine {

bool Skeleton::init(const std::string& skeletonFile, const std::string& atlasFile) {
    file_ = skeletonFile;
    data_ = SkeletonData::load(skeletonFile, atlasFile);
    if (data_) texture_ = director().renderer().texture(data_->image);
    return true;
}

void Skeleton::play(const std::string& animation, bool loops) {
    if (!data_) return;
    const auto found = data_->animations.find(animation);
    if (found == data_->animations.end()) return log::assetError(file_, "no animation \"" + animation + '"');
    animation_ = &found->second;
    time_ = 0;
    playing_ = true;
    loops_ = loops;
    scheduleUpdate();
}

void Skeleton::update(float seconds) {
    if (!playing_) return;
    time_ += seconds;
    const double duration = animation_->duration;
    if (time_ < duration - kTimeTolerance) return;
    // A loop keeps the overshoot: with a duration of 2, a time of 2.3 goes on at 0.3. Within the
    // tolerance the time can still be short of the end, and max turns that negative rest into 0.
    time_ = loops_ ? std::fmod(std::max(0.0, time_ - duration), duration) : duration;
    playing_ = loops_;
    // The handler is copied and called last, so it may call play or replace onCompletion_ while it
    // runs.
    if (const auto handler = onCompletion_) handler();
}

void Skeleton::draw(Renderer& renderer, const Transform& toWorld) const {
    // The texture is looked up only once data_ has loaded, so this check covers data_ as well.
    if (!texture_) return;
    std::vector<SkeletonData::Pose> poses;
    for (const auto& joint : data_->joints) poses.push_back(joint.rest);
    if (animation_) {
        for (const auto& track : animation_->tracks) track.apply(poses[track.joint], static_cast<float>(time_));
    }

    std::vector<Transform> placements;
    for (const auto& joint : data_->joints) {
        const SkeletonData::Pose& pose = poses[placements.size()];
        // A parent has to come before its children among the joints, since its placement must
        // already be in the list.
        const Transform& parent = joint.parent < 0 ? toWorld : placements[static_cast<std::size_t>(joint.parent)];
        placements.push_back(parent * Transform(pose.position, pose.rotation, pose.scale));
        if (joint.region.isEmpty()) continue;
        const auto faded = static_cast<std::uint8_t>(opacity() * std::clamp(pose.alpha, 0.0f, 1.0f));
        renderer.drawRect(placements.back(), {-joint.region.size.centre(), joint.region.size},
                          {texture_, color(), faded, joint.additive || allAdditive_},
                          texture_->coordinate(joint.region, {0, 0}), texture_->coordinate(joint.region, {1, 1}));
    }
}

}  // namespace engine
