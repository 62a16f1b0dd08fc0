#pragma once

#include <string>

namespace game {

/// Whoever offers a rewarded video: it is told when to hand out the reward.
class VideoAdsDelegate {
public:
    virtual ~VideoAdsDelegate() = default;

    /// The video was watched to its end and has closed.
    virtual void provideContentForViewAdd(const std::string& /*text*/) {}
};

}  // namespace game
