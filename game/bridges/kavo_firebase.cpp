/*
 * Forwards analytics, remote configuration and ad requests to two Java classes of the host,
 * without keeping state or checking the order of calls. For both kinds of ad, set-up, load, query
 * and show are separate calls that the caller must put in sequence.
 */
#include "bridges/kavo_firebase.h"

#include "bridges/host_class.h"

namespace game {
namespace {

constexpr HostClass kFirebase{"org/hostapp/cpp/FirebaseManager"};
constexpr HostClass kGoogleAnalytics{"org/hostapp/cpp/KAVOGoogleAnalytics"};

}  // namespace

void KAVOFirebase::initFireAnalytics() {
    kFirebase.call("initFireAnalytics");
}

void KAVOFirebase::initGoogleAnalytics() {
    kGoogleAnalytics.call("initGoogleAnalytics");
}

// The Java method goes by another name, logAnalyticEvent; the four values keep their order.
void KAVOFirebase::sendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                                      int value) {
    kFirebase.call("logAnalyticEvent", category, action, label, value);
}

void KAVOFirebase::sendGoogleAnalyticsEvent(const std::string& category, const std::string& action,
                                            const std::string& label, int value) {
    kGoogleAnalytics.call("sendGoogleAnalyticsEvent", category, action, label, value);
}

void KAVOFirebase::initRemoteConfig() {
    kFirebase.call("initRemoteConfig");
}

// TagManager takes an empty text from here as a value that nobody has set.
std::string KAVOFirebase::getRemoteConfigValue(const std::string& key) {
    return kFirebase.call<std::string>("getRemoteConfigValue", key);
}

void KAVOFirebase::initAdmob() {
    kFirebase.call("initAdmob");
}

void KAVOFirebase::loadRewardedVideoAd(const std::string& unitId) {
    kFirebase.call("loadRewardedVideoAd", unitId);
}

// Concerns the rewarded videos; interstitials have a query of their own,
// isInterstitialAdsAvailable.
bool KAVOFirebase::isAdsAvailable() {
    return kFirebase.call<bool>("isAdsAvailable");
}

// An AdMob ad has to be loaded before it can be shown, and nothing here waits for the load.
void KAVOFirebase::showRewardedAd() {
    kFirebase.call("showRewardedAd");
}

void KAVOFirebase::initInterstitialAd() {
    kFirebase.call("initInterstitialAd");
}

void KAVOFirebase::loadInterstitialAd(const std::string& unitId) {
    kFirebase.call("loadInterstitialAd", unitId);
}

bool KAVOFirebase::isInterstitialAdsAvailable() {
    return kFirebase.call<bool>("isInterstitialAdsAvailable");
}

void KAVOFirebase::showInterstitialAd() {
    kFirebase.call("showInterstitialAd");
}

}  // namespace game
