#pragma once

#include <string>

#include "app/engine.h"

namespace game {

/// Loads and shows AdMob's rewarded videos for the video manager. It is also where the rewarded-video outcomes of both
/// ad networks arrive; they are queued for the manager, and so reach it in the order of arrival.
class AdMobController : public Singleton<AdMobController> {
public:
    /// Reports this launch's first ad request.
    bool init();

    void initAdmob();
    void loadAds(const std::string& unitId);
    bool isAdsAvailable() const;
    /// Does nothing when no video is ready.
    void showRewardAds();

    void onRewardedVideoLoaded(bool fromAudienceNetwork);
    void onRewardedVideoFailedToLoad();
    /// Every reward is booked with the same amount, whatever the network says.
    void onRewardedVideoFinished(double amount, const std::string& rewardType);
    void onRewardedVideoClosed(bool fromAudienceNetwork);
    void onRewardedVideoShown() {}
    void onRewardedVideoExpired() {}

    // The video manager decides what is loaded and when, which leaves nothing to do for these.
    void loadRewardAds() {}
    void loadInterstitialAds() {}
    void showInterstitialAds() {}
    void waitToRequestAnotherAd(float /*seconds*/) { loadRewardAds(); }
};

}  // namespace game
