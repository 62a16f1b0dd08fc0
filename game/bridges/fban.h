#pragma once

#include <string>

namespace game {

/// The bridge to the audience network's ads. Outcomes are reported later through the native callbacks.
class FBAN {
public:
    static void initRewardedAd();
    static void loadRewardedAd(const std::string& placementId);
    static bool isRewardedAdLoaded();
    static void showRewardedAd();

    /// Also loads the placement's first ad.
    static void initInterstitialAd(const std::string& placementId);
    static void loadInterstitialAd();
    static bool isInterstitialAdLoaded();
    static void showInterstitialAd();
};

}  // namespace game
