/*
 * Passes load and show requests on to the Firebase bridge, and hands the outcomes that come back
 * to VideoAdsManager. Outcomes are posted to the engine thread instead of being handled inside the
 * callback, whereas showRewardAds calls the manager directly.
 */
#include "ads/ad_mob_controller.h"

#include "ads/video_ad_report.h"
#include "ads/video_ads_manager.h"
#include "bridges/kavo_firebase_manager.h"
#include "engine/base/engine_thread.h"

namespace game {
namespace {

constexpr double kBookedAmount = 10;

// The arguments are taken by value and moved into the posted call, so a string that the callback
// received by reference need not outlive it.
template <class Operation, class... Arguments>
void queueForManager(Operation operation, Arguments... arguments) {
    engine_thread::post(std::bind_front(operation, VideoAdsManager::sharedManager(), std::move(arguments)...));
}

}  // namespace

bool AdMobController::init() {
    video_ad_report::requested("init");
    return true;
}

void AdMobController::initAdmob() {
    KAVOFirebase::initAdmob();
}

void AdMobController::loadAds(const std::string& unitId) {
    KAVOFirebase::loadRewardedVideoAd(unitId);
}

bool AdMobController::isAdsAvailable() const {
    return KAVOFirebaseManager::sharedManager()->isAdsAvailable();
}

void AdMobController::showRewardAds() {
    if (!isAdsAvailable()) return;
    KAVOFirebaseManager::sharedManager()->showRewardedAd();
    // The manager hears of the show only after the availability check has passed, so a request
    // without a ready video leaves it untouched.
    VideoAdsManager::sharedManager()->adsClickToShow();
}

void AdMobController::onRewardedVideoLoaded(bool /*fromAudienceNetwork*/) {
    queueForManager(&VideoAdsManager::adLoadComplete);
}

void AdMobController::onRewardedVideoFailedToLoad() {
    queueForManager(&VideoAdsManager::adLoadFailed);
}

void AdMobController::onRewardedVideoFinished(double /*amount*/, const std::string& rewardType) {
    // The reward type is passed on as it came, while the amount is replaced by kBookedAmount.
    queueForManager(&VideoAdsManager::reward, rewardType, "currency", kBookedAmount);
}

void AdMobController::onRewardedVideoClosed(bool /*fromAudienceNetwork*/) {
    queueForManager(&VideoAdsManager::loadRewardAdsComplete);
}

}  // namespace game
