/*
 * Walks the ad search order by `orderIndex_` and asks the network behind each code to load its
 * unit. A failed load moves the index one on, and a finished one moves it back a few places for
 * the next search. `adType_` keeps the channel of the last request, so availability and showing go
 * to the network that was asked. Around a show, the reward callback sets a stored flag, and the
 * close reads it to pay the delegate before it loads again.
 */
#include "ads/video_ads_manager.h"

#include <algorithm>

#include "ads/ad_mob_controller.h"
#include "ads/video_ad_report.h"
#include "app/config.h"
#include "app/game_application.h"
#include "app/setting_keys.h"
#include "bridges/fban.h"
#include "bridges/kavo_application_wrapper.h"
#include "bridges/kavo_firebase_manager.h"
#include "engine/storage/settings.h"

namespace game {
namespace {

constexpr const char* kImpressionsKey = "videoAdsImpression";
constexpr const char* kVideoCategory = "gaeRewardVideo";
constexpr std::size_t kRewindPlaces = 3;

KAVOFirebaseManager& analytics() {
    return *KAVOFirebaseManager::sharedManager();
}

std::size_t rewound(std::size_t index) {
    // The index is unsigned, so the step back is capped at the index itself: 5 gives 2, while 2
    // gives 0 instead of wrapping round.
    return index - std::min(index, kRewindPlaces);
}

/// An event whose label says how long the player has been playing.
void sendTimedEvent(const std::string& category) {
    analytics().sendAnalyticsEvent(category, "0", std::to_string(GameApplication::secondsPlayed()), 0);
}

}  // namespace

// Codes outside the three ranges, such as 250, fall to AdMobRewarded. So does the 0 that stands in
// when the order has no code at the index.
VideoAdsManager::AdType VideoAdsManager::adTypeOf(int adNetworkCode) {
    if (adNetworkCode >= 101 && adNetworkCode <= 200) return AdType::AudienceRewarded;
    if (adNetworkCode >= 301 && adNetworkCode <= 400) return AdType::AudienceInterstitial;
    if (adNetworkCode >= 401 && adNetworkCode <= 500) return AdType::AdMobInterstitial;
    return AdType::AdMobRewarded;
}

bool VideoAdsManager::init() {
    initializeAds();
    loadAds();
    return true;
}

void VideoAdsManager::initializeAds() {
    setRunningAdType();
    AdMobController::sharedManager()->initAdmob();
    FBAN::initRewardedAd();
    KAVOFirebase::initInterstitialAd();
}

bool VideoAdsManager::setConnectedToInternet() {
    isOnline = KAVOApplicationWrapper::sharedManager()->isConnectedToInternet();
    return isOnline;
}

// The search

std::optional<int> VideoAdsManager::codeAtIndex() const {
    const std::vector<int>& order = analytics().adSearchOrder;
    return orderIndex_ < order.size() ? std::optional(order[orderIndex_]) : std::nullopt;
}

VideoAdsManager::AdType VideoAdsManager::setRunningAdType() {
    adType_ = adTypeOf(codeAtIndex().value_or(0));
    return adType_;
}

std::string VideoAdsManager::getAdsUnitId() const {
    return Config::sharedManager()->adUnitId(codeAtIndex().value_or(0));
}

void VideoAdsManager::loadAds() {
    if (!codeAtIndex()) return;
    // With the order 110, 201, the first code has no unit, so the walk moves on, asks for 201 and
    // then reports one failure. When the order runs out, the last code passed over is not counted.
    int passedOver = 0;
    while (!requestLoad(*codeAtIndex()) && moveSearchTo(orderIndex_ + 1)) ++passedOver;
    // A failure is reported after the request that follows it, so these all name the code that the walk ended on.
    for (; passedOver > 0; --passedOver) video_ad_report::failedToLoad();
}

// The channel comes from `orderIndex_` and not from `code`, so the caller must pass the code at
// the current index. Channel and current code are both set before the unit is checked, and so
// change even for a code that is then passed over.
bool VideoAdsManager::requestLoad(int code) {
    setRunningAdType();
    analytics().currentAdNetworkCode = code;
    const std::string unitId = getAdsUnitId();
    if (unitId == Config::kNoAdUnit) return false;

    switch (adType_) {
        case AdType::AdMobRewarded:
            AdMobController::sharedManager()->loadAds(unitId);
            break;
        case AdType::AudienceRewarded:
            FBAN::loadRewardedAd(unitId);
            break;
        case AdType::AudienceInterstitial:
            FBAN::initInterstitialAd(unitId);
            break;
        case AdType::AdMobInterstitial:
            KAVOFirebase::initInterstitialAd();
            analytics().loadInterstitialAd(unitId);
            break;
    }
    return true;
}

bool VideoAdsManager::moveSearchTo(std::size_t index) {
    // The index is stored even when it lies past the end. `loadAds` then returns at once until the
    // index is moved back into the order.
    orderIndex_ = index;
    if (codeAtIndex()) return true;
    analytics().currentAdNetworkCode = 0;
    return false;
}

void VideoAdsManager::resumeSearchAt(std::size_t index) {
    if (!moveSearchTo(index)) return;
    loadAds();
    // Reported after the new request, by which time the current code is already that of the next
    // attempt. A search that has just run out returns above and reports nothing.
    video_ad_report::failedToLoad();
}

void VideoAdsManager::adLoadComplete() {
    // Only the index goes back, not `adType_`, because the loaded video still has to be shown
    // through its own channel. After a load at index 5 the next search begins at 2.
    orderIndex_ = rewound(orderIndex_);
    analytics().sendAnalyticsEvent(kVideoCategory, "AdsReceived", "0", 0);
    video_ad_report::loaded();
}

void VideoAdsManager::adLoadFailed() {
    resumeSearchAt(orderIndex_ + 1);
}

void VideoAdsManager::restartAdLoad() {
    // An order of seven codes is taken up again at index 4, one of three or fewer at 0. An empty
    // order asks for nothing.
    resumeSearchAt(rewound(analytics().adSearchOrder.size()));
}

// The show

bool VideoAdsManager::isVideoAdsAvailable() const {
    if (!application().adsStarted) return false;
    switch (adType_) {
        case AdType::AdMobRewarded:
            return AdMobController::sharedManager()->isAdsAvailable();
        case AdType::AudienceRewarded:
            return FBAN::isRewardedAdLoaded();
        case AdType::AudienceInterstitial:
            return FBAN::isInterstitialAdLoaded();
        case AdType::AdMobInterstitial:
            return analytics().isInterstitialAdsAvailable();
    }
    return false;
}

void VideoAdsManager::showVideoAds(VideoAdsDelegate* payee) {
    if (!isVideoAdsAvailable()) return;
    delegate = payee;
    // Cleared before the show, so that a video watched earlier cannot pay for this one.
    settings::setBoolean(setting::kIsAdWatchCompleted, false);

    switch (adType_) {
        case AdType::AdMobRewarded:
            return AdMobController::sharedManager()->showRewardAds();
        case AdType::AudienceRewarded:
            FBAN::showRewardedAd();
            // This channel sends its click event and shown report right here; the other branches
            // only start the show.
            sendTimedEvent("gaeAdsClicked_FBAN");
            return video_ad_report::shown();
        case AdType::AudienceInterstitial:
            return FBAN::showInterstitialAd();
        case AdType::AdMobInterstitial:
            return analytics().showInterstitialAd();
    }
}

void VideoAdsManager::adsClickToShow() {
    sendTimedEvent("gaeAdsClicked");
    video_ad_report::shown();
}

void VideoAdsManager::reward(const std::string& /*rewardType*/, const std::string& /*currency*/, double amount) {
    settings::setBoolean(setting::kIsAdWatchCompleted, true);
    // The cast drops the fraction: an amount of 2.9 is stored as 2.
    settings::setInteger(setting::kWatchAdRewardAmount, static_cast<int>(amount));
    analytics().sendAnalyticsEvent(kVideoCategory, "AdsShowCompleted", application().adPlacementName, 0);
    sendTimedEvent("gaeAdsShowCompleted");
    video_ad_report::watched();
    video_ad_report::requested(application().adPlacementName);
}

void VideoAdsManager::loadRewardAdsComplete() {
    // Payment needs both a caller that cleared `isIdle` and a video watched to its end. A video
    // closed early still drops the delegate, but without paying it.
    if (!isIdle) {
        if (delegate && settings::boolean(setting::kIsAdWatchCompleted)) {
            delegate->provideContentForViewAdd("rewarded Add");
        }
        delegate = nullptr;
    }
    // Counts each close, whether or not it paid.
    videoAdsShowCompleted();
    loadAds();
    isOwnAd = false;
    isIdle = true;
}

void VideoAdsManager::videoAdsShowCompleted() {
    ++application().videoCount;
    settings::increment(kImpressionsKey);
}

}  // namespace game
