#pragma once

#include "ads/cross_promo_unit.h"
#include "ads/resume_ad_panel_delegate.h"
#include "app/alert_view_delegate.h"
#include "app/store_panel.h"

namespace game {

/// The full-screen ad for one of our other games: its trailer, logo and theme during a count-down, and then a bar with
/// the way to the game.
class OwnAdPanel : public Creatable<OwnAdPanel, StorePanel>, public AlertViewDelegate, public ResumeAdPanelDelegate {
public:
    /// Fails, having done nothing, when the reward list is empty.
    bool init();

    /// Before the count-down has ended, this only pauses the ad and asks the player.
    void removeFromParent(bool cleanup = true) override;
    void resumeAdPanelCallBack(int panelTag, int buttonTag) override;
    /// Shows the logo at once if the trailer has ended since the last check.
    void checkAdfinished();

private:
    void loadAd();
    void playTheme();
    void endTrailer();
    void loadAdLogoRepeat();
    void loadTimerLabel();
    void startCountDown();
    void countDownTime();
    void showPopUpDownload();
    void loadGameButton(int index);
    void PlayNowCallBack(Node* sender);

    void askBeforeLeaving();
    void carryOn();
    void closeEarly();
    void closeFinished(bool cleanup);
    /// Takes the ad off the screen and gives the game its music back.
    void leave(bool cleanup);

    int rewardIndex_ = 0;
    CrossPromoUnit unit_;
    int secondsLeft_ = 10;
    bool isFinished_ = false;
    bool isLogoPending_ = false;
    audio::EffectId theme_ = 0;
    Node* stage_ = nullptr;
    Ref<Skeleton> trailer_;
    Ref<Label> timerLabel_;
    Sprite* downloadBar_ = nullptr;
};

}  // namespace game
