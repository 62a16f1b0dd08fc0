/*
 * Forwards the outcomes of rewarded videos to the shared controller, leaving out placements and
 * error texts, and reports a dismissed interstitial to the one delegate that is waiting, if there
 * is one.
 */
#include "ads/fban_manager.h"

#include "ads/ad_mob_controller.h"

namespace game {

void FBANManager::onRewardedAdLoaded(const std::string& /*placement*/) {
    AdMobController::sharedManager()->onRewardedVideoLoaded(true);
}

void FBANManager::onRewardedError(const std::string& /*placement*/, const std::string& /*message*/) {
    AdMobController::sharedManager()->onRewardedVideoFailedToLoad();
}

void FBANManager::onRewardedVideoCompleted(double amount, const std::string& rewardType) {
    AdMobController::sharedManager()->onRewardedVideoFinished(amount, rewardType);
}

void FBANManager::onRewardedVideoClosed(const std::string& /*placement*/) {
    AdMobController::sharedManager()->onRewardedVideoClosed(true);
}

void FBANManager::onInterstitialDismissed() {
    if (delegate) delegate->provideContentForFBAN("Interstitial");
    // Cleared after the call, so a delegate set during the callback is forgotten too.
    delegate = nullptr;
}

}  // namespace game
