#pragma once

#include <string>

namespace game {

/// The bridge to the two analytics services, remote configuration and the AdMob videos. What becomes of a fetch, a load
/// or a show is reported later through the native callbacks.
class KAVOFirebase {
public:
    static void initFireAnalytics();
    static void initGoogleAnalytics();
    static void sendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                                   int value);
    static void sendGoogleAnalyticsEvent(const std::string& category, const std::string& action,
                                         const std::string& label, int value);

    static void initRemoteConfig();
    static std::string getRemoteConfigValue(const std::string& key);

    static void initAdmob();
    static void loadRewardedVideoAd(const std::string& unitId);
    static bool isAdsAvailable();
    static void showRewardedAd();

    static void initInterstitialAd();
    static void loadInterstitialAd(const std::string& unitId);
    static bool isInterstitialAdsAvailable();
    static void showInterstitialAd();
};

}  // namespace game
