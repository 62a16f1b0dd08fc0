#pragma once

#include <string>

#include "ads/fban_delegate.h"
#include "app/engine.h"

namespace game {

/// Receives the audience network's events. Those of rewarded videos go on to `AdMobController`, which handles the
/// outcomes of both networks alike.
class FBANManager : public Singleton<FBANManager> {
public:
    /// Hears of the next dismissed interstitial, and is then forgotten.
    FBANDelegate* delegate = nullptr;

    void onRewardedAdLoaded(const std::string& placement);
    void onRewardedError(const std::string& placement, const std::string& message);
    void onRewardedVideoCompleted(double amount, const std::string& rewardType);
    void onRewardedVideoClosed(const std::string& placement);
    void onInterstitialDismissed();

    // Events that the game has no use for
    void onRewardedAdClicked(const std::string& /*placement*/) {}
    void onRewardedLoggingImpression(const std::string& /*placement*/) {}
    void onInterstitialDisplayed() {}
    void onError() {}
    void onAdLoaded() {}
    void onAdClicked() {}
    void onLoggingImpression() {}
};

}  // namespace game
