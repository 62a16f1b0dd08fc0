#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Texture;

/// A figure of picture regions on bones, which plays one named animation at a time. The node's colour and opacity
/// tint all of it, and `pause` holds it.
class Skeleton : public Creatable<Skeleton> {
public:
    /// Missing or damaged files give a skeleton that shows nothing, not a failure.
    bool init(const std::string& skeletonFile, const std::string& atlasFile);

    /// An unknown name is an asset error, and leaves the skeleton as it is.
    void play(const std::string& animation, bool loops);
    /// Ends the animation and keeps the pose that it has reached.
    void clearTrack() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// Called each time the animation reaches its end, also when it loops.
    void setCompletionHandler(std::function<void()> handler) { onCompletion_ = std::move(handler); }
    void makeAllSlotsAdditive() { allAdditive_ = true; }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    std::string file_;
    const SkeletonData* data_ = nullptr;
    const Texture* texture_ = nullptr;
    const SkeletonData::Animation* animation_ = nullptr;
    double time_ = 0;
    bool playing_ = false;
    bool loops_ = false;
    bool allAdditive_ = false;
    std::function<void()> onCompletion_;
};

}  // namespace engine
