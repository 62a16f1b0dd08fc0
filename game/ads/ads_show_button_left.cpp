// The left side of AdsShowButton: the offer of double profit, the period that it buys, and its count-down.

#include <algorithm>
#include <limits>

#include "ads/ads_show_button.h"
#include "app/layout.h"
#include "app/objects.h"
#include "engine/storage/settings.h"
#include "modes/tycoon/prosperon_panel.h"

namespace game {
namespace {

// Start and minutes are stored separately; the end of the period is worked out from both, and 0
// minutes means that there is no period.
constexpr const char* kMinutesKey = "DOUBLE_COIN_MIN";
constexpr const char* kStartKey = "DOUBLE_COIN_START_TIMER";
constexpr const char* kCountDownSchedule = "count-down";
constexpr const char* kNoTimeLeft = "00:00";

constexpr int kSecondsPerMinute = 60;
constexpr int kOpeningMinutes = 5;
constexpr int kExtensionMinutes = 10;
/// A period can be extended only when no more than this is left of it.
constexpr int kExtendableSeconds = 300;
constexpr float kDoubleProfit = 2;
constexpr float kPlainProfit = 1;

constexpr float kViewerSeconds = 60;
constexpr float kMakeRoomSeconds = 0.25f;
// With kMakeRoomSeconds this adds up to 0.75, the same as kSlideSeconds, so the plate reaches its
// old row just as the button has left.
constexpr float kMoveBackDelaySeconds = 0.5f;
constexpr float kTopMargin = 85;
constexpr float kTimerGap = 25;

int minutesOf(AdsShowButton::Reward reward) {
    if (reward == AdsShowButton::Reward::OpenDoubleCoin) return kOpeningMinutes;
    return reward == AdsShowButton::Reward::ExtendDoubleCoin ? kExtensionMinutes : 0;
}

/// Where the middle of a node is when it lies just inside or just beyond a right edge.
float besideEdge(float edge, const Node& node, bool inside) {
    // For an edge at 1000 and a node 200 wide, the middle is at 900 inside and at 1100 beyond.
    return edge + node.scaledSize().width / (inside ? -2 : 2);
}

}  // namespace

// The period

int AdsShowButton::getDoubleCoinRewardTime() {
    return settings::integer(kMinutesKey);
}

void AdsShowButton::setDoubleCoinRewardTime(int minutes) {
    settings::setInteger(kMinutesKey, minutes);
}

int AdsShowButton::getDoubleCoinStartTime() {
    return settings::integer(kStartKey);
}

void AdsShowButton::setDoubleCoinStartTime() {
    settings::setInteger(kStartKey, GameApplication::getTime());
}

void AdsShowButton::addDoubleCoinRewardTime(int minutes) {
    const int bought = getDoubleCoinRewardTime();
    // Only a new period gets a new start; an extension adds to the minutes, so 5 and then 10 make
    // 15 from the same start. An ended period must therefore be cleared first, or the new minutes
    // would count from the old start.
    if (bought == 0) setDoubleCoinStartTime();
    setDoubleCoinRewardTime(bought + minutes);
}

int AdsShowButton::getLeftSideRemainingTime() {
    // Worked out in 64 bits, as the minutes times 60 could overflow an int. A start at 1000 with 5
    // minutes ends at 1300, so at 1240 there are 60 seconds left.
    const std::int64_t end = getDoubleCoinStartTime() + std::int64_t{kSecondsPerMinute} * getDoubleCoinRewardTime();
    const std::int64_t remaining = end - GameApplication::getTime();
    // Reading the time also tidies up: the cleared minutes make the next purchase start a new
    // period.
    if (remaining <= 0) setDoubleCoinRewardTime(0);
    return static_cast<int>(std::clamp<std::int64_t>(remaining, 0, std::numeric_limits<int>::max()));
}

AdsShowButton::Reward AdsShowButton::getLeftSideRewardType() {
    if (!isVideoReady()) return Reward::None;
    const int remaining = getLeftSideRemainingTime();
    if (remaining == 0) return Reward::OpenDoubleCoin;
    // An opening buys exactly 300 seconds, so it can be extended at once. Extending it then leaves
    // about 900, and nothing is offered until that has fallen to 300.
    return remaining <= kExtendableSeconds ? Reward::ExtendDoubleCoin : Reward::None;
}

int AdsShowButton::getRewardMinForDoubleCoin() {
    return minutesOf(getLeftSideRewardType());
}

void AdsShowButton::payDoubleCoin() {
    const int minutes = minutesOf(reward_);
    // Stored before the timer starts, because startLeftSideTimer reads the time left back from the
    // settings.
    addDoubleCoinRewardTime(minutes);
    startLeftSideTimer();
    ProsperonPanel::sharedManager()->coinMultiplier(kDoubleProfit, minutes * kSecondsPerMinute);
}

// The button

void AdsShowButton::loadLeftSide() {
    leftButton_ = createSideButton("btn-left-ads-show.png", deviceScale(), kLeftSide);
    leftLabel_ = addCaption(*leftButton_, boldFaceLabel("", 24, kBlack), 10, TextAlignment::Right);
    // Replaces the centred position that addCaption gave the label.
    leftLabel_->setPosition({leftButton_->width() / 2, leftButton_->height() / 4 - 5});
    refreshLeftSideOffer();
    leftMenu_ = addChildAt(leftSidePosition(false), Menu::create(leftButton_));
    // Comes after the button, whose size timerPosition needs.
    loadLeftSideTimer();
}

void AdsShowButton::refreshLeftSideOffer() {
    leftLabel_->setText("For " + std::to_string(getRewardMinForDoubleCoin()) + " min");
}

Vec2 AdsShowButton::leftSidePosition(bool shown) const {
    return {besideEdge(panelSize_.width, *leftButton_, shown),
            panelSize_.height - kTopMargin * deviceScale() - leftButton_->height() / 2};
}

void AdsShowButton::scheduleLeftSideAdsViewer() {
    schedule("left viewer", kViewerSeconds, [this] { leftSideAdsViewer(); });
}

void AdsShowButton::leftSideAdsViewer() {
    if (!isLeftShown_) {
        // Only coming in depends on an offer; a shown button leaves in any case.
        if (getLeftSideRewardType() == Reward::None) return;
        refreshLeftSideOffer();
    }
    // Flipped before the movement starts, because timerPosition reads the flag to decide whether
    // the plate belongs below the button.
    isLeftShown_ = !isLeftShown_;
    leftSideShowOrHide(isLeftShown_);
}

void AdsShowButton::leftSideShowOrHide(bool show) {
    // The count-down makes room before the button comes, and moves back up as it leaves.
    if (isTimerShown_) {
        moveTimer(sequence(delay(show ? 0 : kMoveBackDelaySeconds), moveTo(kMakeRoomSeconds, timerPosition(true))));
    }
    // The button waits only when there is a plate to move out of its way.
    const float waitSeconds = show && isTimerShown_ ? kMakeRoomSeconds : 0;
    leftMenu_->run(sequence(delay(waitSeconds), moveTo(kSlideSeconds, leftSidePosition(show))));
}

void AdsShowButton::resetLeftSideAdsViewer(bool wasPressed) {
    // Past this test the button is shown, so the toggle below can only hide it. A button that was
    // not pressed stays while another video is ready.
    if (!isLeftShown_ || (!wasPressed && isVideoReady())) return;
    leftSideAdsViewer();
    scheduleLeftSideAdsViewer();
}

// The count-down

void AdsShowButton::loadLeftSideTimer() {
    timer_ = addChild(scaled(deviceScale(), Sprite::create(folder::kAdsButton + "btn-left-time-show.png")));
    timer_->setPosition(timerPosition(false));
    timerLabel_ = addCaption(*timer_, boldFaceLabel(kNoTimeLeft, 28, kBlack), 30, TextAlignment::Right);
}

Vec2 AdsShowButton::timerPosition(bool shown) const {
    // The distance between the two middles: for heights of 100 and 60 at scale 1 it is 80 plus the
    // gap of 25, so 105.
    const float drop = (leftButton_->scaledSize().height + timer_->scaledSize().height) / 2 + kTimerGap * deviceScale();
    return {besideEdge(panelSize_.width, *timer_, shown), leftSidePosition(shown).y - (isLeftShown_ ? drop : 0)};
}

void AdsShowButton::moveTimer(Action movement) {
    // A movement that was left to finish could strand the plate half on the screen.
    timer_->stopAllActions();
    timer_->run(std::move(movement));
}

void AdsShowButton::startLeftSideTimer() {
    remainingSeconds_ = getLeftSideRemainingTime();
    if (remainingSeconds_ == 0) return timerLabel_->setText(kNoTimeLeft);
    timerLabel_->setText(Objects::progressBarTimeString(remainingSeconds_));
    // leftSideTimerViewer toggles, so calling it for an extension, when the plate is already out,
    // would hide it.
    if (!isTimerShown_) leftSideTimerViewer();
    schedule(kCountDownSchedule, 1, [this] { updateLeftSideTimer(); });
}

void AdsShowButton::updateLeftSideTimer() {
    // Counts ticks without asking the clock; resumeLeftSideTimer corrects the number after a stay
    // in the background.
    --remainingSeconds_;
    showLeftSideTimeLeft();
}

void AdsShowButton::resumeLeftSideTimer() {
    // Without a running count-down there is nothing to correct, and going on with 0 would toggle
    // the hidden plate into view.
    if (!built_ || built_->remainingSeconds_ <= 0) return;
    built_->remainingSeconds_ = getLeftSideRemainingTime();
    built_->showLeftSideTimeLeft();
}

void AdsShowButton::showLeftSideTimeLeft() {
    // The panel acts only on a change. This is what turns a period from an earlier launch back on.
    ProsperonPanel::sharedManager()->coinMultiplier(remainingSeconds_ > 0 ? kDoubleProfit : kPlainProfit,
                                                    remainingSeconds_);
    if (remainingSeconds_ > 0) return timerLabel_->setText(Objects::progressBarTimeString(remainingSeconds_));

    // The plate still shows while it slides away.
    timerLabel_->setText(kNoTimeLeft);
    // Stopped here so that no further tick arrives at 0 or below and toggles the plate again.
    unschedule(kCountDownSchedule);
    // The count can reach 0 slightly before the stored end does; clearing the minutes ends both
    // together.
    setDoubleCoinRewardTime(0);
    leftSideTimerViewer();
    // Follows the clearing, since the label's minutes depend on it: with a video ready it now
    // reads 5, for a new period, and no longer 10.
    refreshLeftSideOffer();
}

void AdsShowButton::leftSideTimerViewer() {
    isTimerShown_ = !isTimerShown_;
    leftSideTimerShowOrHide(isTimerShown_);
}

void AdsShowButton::leftSideTimerShowOrHide(bool show) {
    // Coming in starts beyond the edge in the row that is free now, which may have changed while
    // the plate was hidden.
    if (show) timer_->setPosition(timerPosition(false));
    // Only x changes, so the plate slides out level from whatever height it has.
    moveTimer(moveTo(kSlideSeconds, {timerPosition(show).x, timer_->position().y}));
}

}  // namespace game
