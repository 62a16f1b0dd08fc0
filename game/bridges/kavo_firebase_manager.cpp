/*
 * Chooses which analytics services get an event, keeps the ad search order up to date and passes
 * AdMob's rewarded-video events on to AdMobController. The search order starts as the built-in
 * list and is replaced when a remote fetch ends.
 */
#include "bridges/kavo_firebase_manager.h"

#include "ads/ad_mob_controller.h"
#include "bridges/tag_manager.h"

namespace game {
namespace {

// These are the numbers that remote configuration sends, so their order matters: 0 is both, 1
// Firebase, 2 Google.
enum AnalyticsService { kBothServices, kFirebaseOnly, kGoogleOnly };

}  // namespace

// The built-in list needs no answer from the host, so there is an order to use before the first
// fetch ends.
void KAVOFirebaseManager::init() {
    adSearchOrder = TagManager::getDefaultAddValue();
}

void KAVOFirebaseManager::sendAnalyticsEvent(const std::string& category, const std::string& action,
                                             const std::string& label, int value) {
    // Read once, so both tests below see the same value. An unset value gives 0, both services; a
    // number such as 3 matches neither test, and the event goes nowhere.
    const int service = TagManager::getAnalyticsService();
    if (service == kBothServices || service == kFirebaseOnly) {
        KAVOFirebase::sendAnalyticsEvent(category, action, label, value);
    }
    if (service == kBothServices || service == kGoogleOnly) {
        KAVOFirebase::sendGoogleAnalyticsEvent(category, action, label, value);
    }
}

void KAVOFirebaseManager::onRemoteFetchCompleted(bool /*succeeded*/) {
    adSearchOrder = TagManager::getAdSearchOrder();
}

void KAVOFirebaseManager::onFireAdMobRewarded(const std::string& rewardType, const std::string& /*label*/,
                                              double amount) {
    // The controller takes the amount first, the reverse of the order in which the event brings
    // them.
    AdMobController::sharedManager()->onRewardedVideoFinished(amount, rewardType);
}

void KAVOFirebaseManager::onFireAdmobRewardedVideoAdClosed(const std::string& /*detail*/) {
    AdMobController::sharedManager()->onRewardedVideoClosed(false);
}

void KAVOFirebaseManager::onFireAdmobRewardedVideoAdFailedToLoad(const std::string& /*detail*/) {
    AdMobController::sharedManager()->onRewardedVideoFailedToLoad();
}

void KAVOFirebaseManager::onFireAdmobRewardedVideoAdLoaded(const std::string& /*detail*/) {
    AdMobController::sharedManager()->onRewardedVideoLoaded(false);
}

void KAVOFirebaseManager::onFireAdmobRewardedVideoAdOpened(const std::string& /*detail*/) {
    AdMobController::sharedManager()->onRewardedVideoShown();
}

std::string getValueFromKey(const std::string&, const std::vector<std::string>&, const std::string&) {
    return "0";
}

}  // namespace game
