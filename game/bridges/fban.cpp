/*
 * Forwards ad requests to static methods of one Java class on the host and keeps no state itself.
 * Loading returns nothing, so callers learn from the two queries whether an ad can be shown.
 */
#include "bridges/fban.h"

#include "bridges/host_class.h"

namespace game {
namespace {

constexpr HostClass kNetwork{"org/hostapp/cpp/FBAudienceNetworkManager"};

}  // namespace

void FBAN::initRewardedAd() {
    kNetwork.call("initRewardedAd");
}

void FBAN::loadRewardedAd(const std::string& placementId) {
    kNetwork.call("loadRewardedAd", placementId);
}

// Also false when the call to the host cannot be made.
bool FBAN::isRewardedAdLoaded() {
    return kNetwork.call<bool>("isRewardedAdLoaded");
}

void FBAN::showRewardedAd() {
    kNetwork.call("showRewardedAd");
}

void FBAN::initInterstitialAd(const std::string& placementId) {
    kNetwork.call("initInterstitialAd", placementId);
}

void FBAN::loadInterstitialAd() {
    kNetwork.call("loadInterstitialAd");
}

bool FBAN::isInterstitialAdLoaded() {
    return kNetwork.call<bool>("isInterstitialAdLoaded");
}

void FBAN::showInterstitialAd() {
    kNetwork.call("showInterstitialAd");
}

}  // namespace game
