// The right side of AdsShowButton: the offer of instant money, in a ring that drains while the offer stands.

#include "ads/ads_show_button.h"
#include "app/layout.h"
#include "engine/scene/progress.h"
#include "modes/tycoon/prosperon_panel.h"

namespace game {
namespace {

/// The reward is what the businesses earn in this time.
constexpr int kInstantMoneySeconds = 120;
// Used both for the viewer's period and for the ring, so the ring runs empty just as the offer is
// due to slide away.
constexpr float kViewerSeconds = 20;
constexpr float kButtonScale = 0.85f;
constexpr float kTopMargin = 300;
/// From the button's top-right corner to the middle of the play icon, in sizes of the icon.
constexpr float kIconInset = 0.75f;
/// Wraps a long amount before it reaches the bar's rim.
constexpr float kCaptionMargin = 16;

}  // namespace

// Picture and caption follow rightReward_ as it stands now; setRightSideReward replaces both
// before an offer is shown.
void AdsShowButton::loadRightSide() {
    rightButton_ = createSideButton(getRightSideButtonImageName(), deviceScale() * kButtonScale, kRightSide);
    MenuItem& button = *rightButton_;
    rightRing_ = button.addChildAt(
        button.centre(), Progress::create(folder::kAdsButton + "right-progress-bar.png", Progress::Fill::Anticlockwise),
        5);

    Sprite* icon = button.addChild(Sprite::create(folder::kAdsButton + "icon-play-video.png"), 10);
    // An icon 40 wide and high has its middle 30 in from the button's right and top edges.
    icon->setPosition({button.width() - kIconInset * icon->width(), button.height() - kIconInset * icon->height()});

    Sprite* bar = button.addChild(createDescriptionBar(), 10);
    bar->setPosition({button.width() / 2, bar->height() / 2});
    rightLabel_ =
        addCaption(*bar, boldFaceLabel(getRightSideButtonText(), 28, kWhite), kCaptionMargin, TextAlignment::Centre);

    rightMenu_ = addChildAt(rightSidePosition(false), Menu::create(rightButton_));
}

// With a half size of (60, 50), a panel 1000 high and a scale of 1, the shown place is (60, 650):
// flush with the left edge, its top 300 below the panel's. Hidden, x is -60, just outside the
// edge.
Vec2 AdsShowButton::rightSidePosition(bool shown) const {
    const Vec2 half = rightButton_->scaledSize().centre();
    return {shown ? half.x : -half.x, panelSize_.height - kTopMargin * deviceScale() - half.y};
}

void AdsShowButton::scheduleRightSideAdsViewer() {
    schedule("right viewer", kViewerSeconds, [this] { rightSideAdsViewer(); });
}

// Acts by turns as show and hide. Only showing needs a video; hiding goes ahead without one, or a
// stale offer would stay. When no video is ready the flag is left alone, so the next tick tries
// again.
void AdsShowButton::rightSideAdsViewer() {
    if (!isRightShown_) {
        if (!isVideoReady()) return;
        // Done before the slide, so that the caption carries the amount as it is now.
        setRightSideReward();
    }
    isRightShown_ = !isRightShown_;
    rightSideShowOrHide(isRightShown_);
}

void AdsShowButton::rightSideShowOrHide(bool show) {
    // The ring drains from full only on the way in; hiding leaves it as it is.
    if (show) rightRing_->runFromTo(kViewerSeconds, 100, 0);
    rightMenu_->run(moveTo(kSlideSeconds, rightSidePosition(show)));
}

void AdsShowButton::resetRightSideAdsViewer(bool wasPressed) {
    // Goes on only for a shown offer that was pressed or has lost its video. As isRightShown_ is
    // then true, the call below is sure to hide it.
    if (!isRightShown_ || (!wasPressed && isVideoReady())) return;
    rightSideAdsViewer();
    scheduleRightSideAdsViewer();
}

void AdsShowButton::setRightSideReward() {
    // Must come first, because the picture's name and the caption are both chosen by this value.
    rightReward_ = Reward::InstantMoney;
    // The name comes without its folder, so the folder is put in front here.
    const std::string image = folder::kAdsButton + getRightSideButtonImageName();
    rightButton_->setImages(image, image);
    rightLabel_->setText(getRightSideButtonText());
}

std::string AdsShowButton::getRightSideButtonImageName() const {
    switch (rightReward_) {
        case Reward::DoubleCoin:
        case Reward::InstantMoney:
            return "btn-right-double-coin.png";
        case Reward::SpeedUp:
            return "btn-right-speed-up.png";
        default:
            return "btn-right-double-xp.png";
    }
}

std::string AdsShowButton::getRightSideButtonText() const {
    switch (rightReward_) {
        case Reward::DoubleCoin:
            return "Coin x2";
        case Reward::SpeedUp:
            return "Speed Up";
        case Reward::InstantMoney:
            // Quotes the same 120 seconds of earnings that payInstantMoney passes on.
            return "Collect " + ProsperonPanel::sharedManager()->getInstantCoin(kInstantMoneySeconds);
        default:
            return "Exp x2";
    }
}

void AdsShowButton::payInstantMoney() {
    ProsperonPanel& panel = *ProsperonPanel::sharedManager();
    const Vec2 from{panelSize_.width / 2, panelSize_.height / 4};
    // The label lives elsewhere in the scene, so its world position is turned into the panel's own
    // coordinates to give the animation its target.
    panel.moneyEarnAnimation(from, panel.toLocal(panel.moneyLabel()->worldPosition()), kInstantMoneySeconds);
}

}  // namespace game
