#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "ads/video_ads_delegate.h"
#include "app/engine.h"

namespace game {

/// Keeps one video ad loaded, shows it, and has the caller pay out once it has been watched and closed.
///
/// The search is a waterfall: the codes of the ad search order are tried one after another until one loads, and the
/// next search starts a few places earlier. Nothing is heard back from an interstitial, so the search parks on one.
class VideoAdsManager : public Singleton<VideoAdsManager> {
public:
    enum class AdType { AdMobRewarded = 1, AudienceRewarded = 3, AudienceInterstitial = 4, AdMobInterstitial = 5 };

    /// The channel that an ad-network code belongs to.
    static AdType adTypeOf(int adNetworkCode);

    /// Starts the first search.
    bool init();

    /// A caller that wants to be paid clears this right before the show. Every close sets it again.
    bool isIdle = true;
    /// Who is paid after the close.
    VideoAdsDelegate* delegate = nullptr;
    bool isOwnAd = false;
    bool isOnline = true;

    /// Asks the host. Always false before the first-ad delay has passed.
    bool isVideoAdsAvailable() const;
    /// Does nothing when no video is available.
    void showVideoAds(VideoAdsDelegate* payee);
    /// Takes the search up again near the end of the order, even after it was used up.
    void restartAdLoad();
    /// Refreshes `isOnline`, and returns it.
    bool setConnectedToInternet();

    // What the ad networks report

    void adLoadComplete();
    void adLoadFailed();
    void adsClickToShow();
    /// Only books the reward; it is paid at the close.
    void reward(const std::string& rewardType, const std::string& currency, double amount);
    /// The video has closed.
    void loadRewardAdsComplete();
    void loadInterstitialComplete() {}

private:
    void initializeAds();
    /// Empty once the order is used up.
    std::optional<int> codeAtIndex() const;
    AdType setRunningAdType();
    std::string getAdsUnitId() const;
    void loadAds();
    /// False for a code without a unit, for which the host is not asked.
    bool requestLoad(int code);
    /// Goes on with the code at `index`. False when the order has none there.
    bool moveSearchTo(std::size_t index);
    void resumeSearchAt(std::size_t index);
    void videoAdsShowCompleted();

    AdType adType_ = AdType::AdMobRewarded;
    std::size_t orderIndex_ = 0;
};

}  // namespace game
