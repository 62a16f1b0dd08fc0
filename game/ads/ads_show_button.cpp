/*
 * Sets up the side buttons and carries a press through to its payment. The button's tag tells
 * btnCallBack which side was pressed; that fixes reward_, and the video starts with this object as
 * its delegate. When provideContentForViewAdd is called, it pays whatever reward_ holds.
 */
#include "ads/ads_show_button.h"

#include "ads/video_ads_manager.h"
#include "app/layout.h"
#include "app/store_panel.h"

namespace game {

bool AdsShowButton::init() {
    built_ = this;
    // Set before the sides are loaded, because their positions are worked out from it.
    panelSize_ = director().safeArea().size;
    loadLeftSide();
    // Needs the plate and label that loadLeftSide creates, and shows the count-down at once if a
    // stored period still runs.
    startLeftSideTimer();
    scheduleLeftSideAdsViewer();
    loadRightSide();
    scheduleRightSideAdsViewer();
    return true;
}

bool AdsShowButton::isVideoReady() {
    return VideoAdsManager::sharedManager()->isVideoAdsAvailable();
}

Ref<MenuItem> AdsShowButton::createSideButton(const std::string& image, float scale, Side side) {
    Ref<MenuItem> button = scaled(scale, StorePanel::createButton(folder::kAdsButton + image));
    // btnCallBack recognises the side by this tag alone.
    button->setTag(side);
    button->setCallback([this](Node* sender) { btnCallBack(sender); });
    return button;
}

Ref<Sprite> AdsShowButton::createDescriptionBar() {
    return Sprite::create(folder::kAdsButton + "right-description-bar.png");
}

Label* AdsShowButton::addCaption(Node& plate, Ref<Label> label, float margin, TextAlignment alignment) {
    label->setDimensions({plate.width() - margin, plate.height()});
    label->setAlignment(alignment);
    return plate.addChildAt(plate.centre(), label);
}

void AdsShowButton::btnCallBack(const Node* sender) {
    const int side = sender->tag();
    // The offer is worked out at the press and not taken from the label, as the period may have
    // ended since the button came in.
    if (side == kLeftSide) reward_ = getLeftSideRewardType();
    if (side == kRightSide) reward_ = rightReward_;
    if (side == kPopCornSide) reward_ = Reward::PopCorn;
    if (!isVideoReady()) return;

    VideoAdsManager::sharedManager()->isIdle = false;
    VideoAdsManager::sharedManager()->showVideoAds(this);
    // The pressed side leaves, and so do the others unless a second video is ready.
    resetLeftSideAdsViewer(side == kLeftSide);
    resetRightSideAdsViewer(side == kRightSide);
    resetPopCornAdsViewer(side == kPopCornSide);
}

void AdsShowButton::provideContentForViewAdd(const std::string& /*text*/) {
    switch (reward_) {
        case Reward::OpenDoubleCoin:
        case Reward::ExtendDoubleCoin:
            return payDoubleCoin();
        case Reward::PopCorn:
            return payPopCorn();
        case Reward::InstantMoney:
            return payInstantMoney();
        // The remaining kinds have no payment here, so they end without effect.
        default:
            return;
    }
}

}  // namespace game
