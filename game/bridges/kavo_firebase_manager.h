#pragma once

#include <string>
#include <vector>

#include "app/service.h"
#include "bridges/kavo_firebase.h"

namespace game {

/// Where the game sends its analytics events, reads remote configuration and finds the ad search order.
class KAVOFirebaseManager : public Service<KAVOFirebaseManager> {
public:
    void init();

    /// The ad-network codes that are tried one after another.
    std::vector<int> adSearchOrder;
    /// The code being loaded, or 0.
    int currentAdNetworkCode = 0;

    /// Goes to the services that remote configuration selects at this moment.
    void sendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                            int value);
    std::string getRemoteConfigValue(const std::string& key) { return KAVOFirebase::getRemoteConfigValue(key); }
    /// Reads the ad search order again, whether or not the fetch succeeded.
    void onRemoteFetchCompleted(bool succeeded);

    void loadRewardedVideoAd(const std::string& unitId) { KAVOFirebase::loadRewardedVideoAd(unitId); }
    void showRewardedAd() { KAVOFirebase::showRewardedAd(); }
    bool isAdsAvailable() { return KAVOFirebase::isAdsAvailable(); }
    void loadInterstitialAd(const std::string& unitId) { KAVOFirebase::loadInterstitialAd(unitId); }
    void showInterstitialAd() { KAVOFirebase::showInterstitialAd(); }
    bool isInterstitialAdsAvailable() { return KAVOFirebase::isInterstitialAdsAvailable(); }

    // The events of AdMob's rewarded videos, which go on to `AdMobController`
    void onFireAdMobRewarded(const std::string& rewardType, const std::string& label, double amount);
    void onFireAdmobRewardedVideoAdClosed(const std::string& detail);
    void onFireAdmobRewardedVideoAdFailedToLoad(const std::string& detail);
    void onFireAdmobRewardedVideoAdLoaded(const std::string& detail);
    void onFireAdmobRewardedVideoAdOpened(const std::string& detail);

    // Events that the game has no use for
    void onFireAdmobRewardedVideoAdLeftApplication(const std::string& /*detail*/) {}
    void onFireAdmobRewardedVideoStarted(const std::string& /*detail*/) {}
    void onFireAdmobRewardedVideoCompleted(const std::string& /*detail*/) {}
    void onFirebaseInAppMessagingParamsReceived(const std::string& /*parameters*/) {}
    void onFirebaseMessagingParamsReceived(const std::string& /*parameters*/) {}
    void onFirebaseMessagingRewardCollected() {}
};

/// Messaging parameters carry no value that the game reads: always "0".
std::string getValueFromKey(const std::string& key, const std::vector<std::string>& parameters,
                            const std::string& separator);

}  // namespace game
