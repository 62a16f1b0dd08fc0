/*
 * Runs an ad from a drawn catalogue entry to its closing. A one-second schedule counts down while
 * the trailer plays and gives way to the logo; at the end the download bar slides in and
 * isFinished_ is set. That flag decides what removing the panel means: a real close, or a pause
 * with a question whose answer comes back through resumeAdPanelCallBack. Both ways out go through
 * leave, but only the finished one records the ad as watched.
 */
#include "ads/own_ad_panel.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "ads/promotion_widgets.h"
#include "ads/resume_ad_panel.h"
#include "ads/video_ads_manager.h"
#include "app/layout.h"
#include "app/setting_keys.h"
#include "bridges/kavo_firebase_manager.h"
#include "engine/storage/settings.h"
#include "telemetry/kavo_networking.h"

namespace game {
namespace {

// Starting, pausing and ending the count-down all have to use this same key.
constexpr const char* kCountDownSchedule = "count down";
constexpr float kLogoDelaySeconds = 0.2f;
constexpr float kBarSlideSeconds = 0.5f;
constexpr float kScreenEdgeMargin = 16;
constexpr Color kOutlineGreen{12, 110, 0};

const std::string kFallbackTheme = folder::kSound + "fight-music-background.mp3";

std::string timerText(int seconds) {
    return std::to_string(seconds) + " seconds remaining";
}

/// Each moment of the ad is counted twice: by the place that showed it, and by the time played so far.
void sendEvents(const std::string& action, const std::string& moment) {
    // When online, the moment "Clicked" gives the events "gaeCrossPromoOnline" and
    // "gaeCrossPromoClickedOnline".
    const std::string connectivity = VideoAdsManager::sharedManager()->isOnline ? "Online" : "Offline";
    const std::string secondsPlayed = std::to_string(GameApplication::secondsPlayed());
    KAVOFirebaseManager& analytics = *KAVOFirebaseManager::sharedManager();
    analytics.sendAnalyticsEvent("gaeCrossPromo" + connectivity, action, application().adPlacementName, 0);
    analytics.sendAnalyticsEvent("gaeCrossPromo" + moment + connectivity, "0", secondsPlayed, 0);
}

void reportStart() {
    sendEvents("AdsClicked", "Clicked");
    settings::increment(setting::kCrossPromoAdCounter);
    KAVONetworking& reports = *KAVONetworking::getInstance();
    ++reports.crossPromoShowCounter;
    reports.sendUserCrossPromoAdStatus(1, 0, 0, 0, 0, 0, "0");
}

void pulse(Node& button) {
    // The two loops run side by side with different lengths, 2.35 seconds for the size and 1.5 for
    // the tint, so they drift against each other.
    button.run(repeatForever(sequence(delay(0.5f), scaleTo(0.85f, 0.85f), scaleTo(1, 1))));
    button.run(repeatForever(sequence(delay(0.5f), tintTo(0.5f, grey(150)), tintTo(0.5f, kWhite))));
}

}  // namespace

bool OwnAdPanel::init() {
    // Checked before anything else, because loadAd draws from this list and the music must not be
    // paused for an ad that cannot be shown.
    if (AdsManager::sharedManager()->rewardList().empty() || !initWithSmallWindow()) return false;
    audio::pauseMusic();
    loadColorLayer(kBlack, kOpaque);
    // Comes before the timer label, which is placed by the size of this button.
    loadCrossButton();
    loadAd();
    loadTimerLabel();
    startCountDown();
    reportStart();
    return true;
}

void OwnAdPanel::loadAd() {
    const float s = deviceScale();
    const AdsManager& ads = *AdsManager::sharedManager();
    // Kept so that the button at the end leads to the same game the trailer showed.
    rewardIndex_ = ads.drawRewardIndex();
    unit_ = CrossPromoUnit::create(&ads.reward(rewardIndex_));
    playTheme();

    stage_ = addChildAt(director().windowSize().centre() - Vec2(0, 300 * s), promotion::createStage(s));
    // Held by a Ref because the logo later takes the trailer off the stage, while pausing and
    // resuming still call it.
    trailer_ = stage_->addChild(unit_.getAnimation(), 1);
    trailer_->setCompletionHandler([this] { endTrailer(); });
}

void OwnAdPanel::playTheme() {
    // The id is kept for pausing, resuming and finally stopping the theme.
    theme_ = audio::playEffect(GameApplication::isFileExists(unit_.music) ? unit_.music : kFallbackTheme, true);
}

void OwnAdPanel::endTrailer() {
    trailer_->stopAllActions();
    trailer_->clearTrack();
    // The delay lets the trailer's completion handler return before loadAdLogoRepeat removes the
    // trailer.
    run(sequence(delay(kLogoDelaySeconds), call([this] { loadAdLogoRepeat(); })));
    isLogoPending_ = true;
}

void OwnAdPanel::checkAdfinished() {
    // Reads and clears the flag in one step, so one ended trailer is answered only once here.
    if (std::exchange(isLogoPending_, false)) loadAdLogoRepeat();
}

void OwnAdPanel::loadAdLogoRepeat() {
    // Clearing the stage first means that a second call replaces the logo instead of stacking
    // another on it.
    stage_->removeAllChildren();
    stage_->addChild(unit_.getAnimationLogo(), 1);
}

void OwnAdPanel::loadTimerLabel() {
    const float s = deviceScale();
    const Size cross = crossButton_->scaledSize();
    timerLabel_ = scaled(s, anchored(kLeftAnchor, boldFaceLabel(timerText(secondsLeft_), 24, kWhite)));
    addChildAt({cross.width / 2 + 45 * s, panelSize_.height - cross.height / 2 + 10 * s}, timerLabel_, 3);
}

void OwnAdPanel::startCountDown() {
    schedule(kCountDownSchedule, 1, [this] { countDownTime(); });
}

void OwnAdPanel::countDownTime() {
    // Starting at 10, ten ticks bring the text down to 0 and the eleventh ends the count-down, so
    // 0 stays readable for a second.
    if (secondsLeft_ > 0) return timerLabel_->setText(timerText(--secondsLeft_));
    timerLabel_->removeFromParent();
    // From now on removeFromParent closes the panel without asking.
    isFinished_ = true;
    unschedule(kCountDownSchedule);
    showPopUpDownload();
}

void OwnAdPanel::showPopUpDownload() {
    downloadBar_ = addChild(scaled(deviceScale(), Sprite::create(folder::kAds + "download-now-bar.png")), 1);
    downloadBar_->setPosition({panelSize_.width / 2, -downloadBar_->height()});
    downloadBar_->addChildAt({110, 55}, promotion::createIcon(folder::kAdsIcon + unit_.icon), 1);
    downloadBar_->addChildAt({245, 100}, anchored(kLeftAnchor, createLabel("Play " + unit_.title, 36)));
    // Comes to rest with its lower edge on the bottom of the screen.
    downloadBar_->run(moveTo(kBarSlideSeconds, {panelSize_.width / 2, downloadBar_->scaledSize().height / 2}));
    loadGameButton(rewardIndex_);
}

void OwnAdPanel::loadGameButton(int index) {
    const Ref<MenuItem> button = createButton(folder::kButton + "btn-green-ad.png");
    // The tag carries the catalogue index to PlayNowCallBack.
    button->setTag(index);
    button->setCallback([this](Node* sender) { PlayNowCallBack(sender); });
    pulse(*button);

    // As far to the right as an upright screen, and the bar itself, leave room for.
    const float shownWidth = std::min(downloadBar_->width(), panelSize_.width / deviceScale());
    // At a scale of 1, a bar 1000 wide on a panel 640 wide shows 640; a button 200 wide then gets
    // (640 - 200) / 2 - 16 = 204. If the whole bar fits, the result is 384 and the limit of 350
    // applies.
    const float offset = std::min(350.0f, (shownWidth - button->width()) / 2 - kScreenEdgeMargin);
    downloadBar_->addChildAt(downloadBar_->centre() + Vec2(offset, -35), Menu::create(button), 2);

    const bool isInstalled = promotion::isInstalled(AdsManager::sharedManager()->getAdsRewardBundleId(index));
    Label* label = promotion::addButtonText(*button, promotion::invitation(isInstalled), 10);
    label->setColor(kWhite);
    label->enableOutline(kOutlineGreen, 3);
}

void OwnAdPanel::PlayNowCallBack(Node* sender) {
    AdsManager& ads = *AdsManager::sharedManager();
    ads.openURLAds(ads.getAdsRewardBundleId(sender->tag()), "OwnAdPanel");
    sendEvents("StoreOpen", "StoreOpen");
}

void OwnAdPanel::removeFromParent(bool cleanup) {
    if (isFinished_) {
        closeFinished(cleanup);
    } else {
        askBeforeLeaving();
    }
}

// secondsLeft_ is left untouched, so carryOn resumes the count where it stopped.
void OwnAdPanel::askBeforeLeaving() {
    audio::pauseEffect(theme_);
    unschedule(kCountDownSchedule);
    trailer_->pause();
    ResumeAdPanel::create("Ad!", "Watch full Ad to get reward.", this)->show();
}

void OwnAdPanel::resumeAdPanelCallBack(int /*panelTag*/, int buttonTag) {
    // An answer with another tag changes nothing, and the ad stays paused.
    if (buttonTag == ResumeAdPanel::kResume) carryOn();
    if (buttonTag == ResumeAdPanel::kClose) closeEarly();
}

void OwnAdPanel::carryOn() {
    startCountDown();
    trailer_->resume();
    audio::resumeEffect(theme_);
}

// Sets neither the stored completion mark nor ownAdDone, unlike closeFinished.
void OwnAdPanel::closeEarly() {
    leave(true);
    KAVONetworking::getInstance()->sendUserCrossPromoAdStatus(0, 1, 0, 0, 0, 0, "0");
}

void OwnAdPanel::closeFinished(bool cleanup) {
    leave(cleanup);
    settings::setBoolean(setting::kIsAdWatchCompleted, true);
    application().ownAdDone = true;
    sendEvents("AdsShowCompleted", "ShowCompleted");
    KAVONetworking::getInstance()->sendUserCrossPromoAdStatus(0, 0, 1, 0, 0, 0, application().adPlacementName);
    VideoAdsManager::sharedManager()->restartAdLoad();
}

void OwnAdPanel::leave(bool cleanup) {
    audio::stopEffect(theme_);
    // Names the base class on purpose: the override would lead back to closeFinished or to the
    // question. The theme is stopped beforehand because the panel may be gone after this, and
    // neither the lines below nor the callers use a member afterwards.
    StorePanel::removeFromParent(cleanup);
    audio::resumeMusic();
    VideoAdsManager::sharedManager()->isOwnAd = false;
}

}  // namespace game
