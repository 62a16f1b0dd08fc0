#pragma once

#include <string>

#include "ads/video_ads_delegate.h"
#include "app/engine.h"

namespace engine {
class Progress;
}

namespace game {

/// The buttons that come in at the edges of the screen and offer a reward for watching a video. Each comes and goes on
/// a period of its own, and only when a video is ready.
///
/// The sides are named for the way they slide in: the *left* side, which offers a period of double profit, is at the
/// right edge, and the *right* side, which offers instant money, is at the left edge. The third side is the pop-corn
/// button, which flies across the window.
class AdsShowButton : public Singleton<AdsShowButton>, public VideoAdsDelegate {
public:
    enum class Reward { None, OpenDoubleCoin, ExtendDoubleCoin, DoubleXp, DoubleCoin, SpeedUp, PopCorn, InstantMoney };

    /// Builds the left and the right side, and takes up a double-coin period that still runs.
    bool init();
    /// Pays the reward of the last press.
    void provideContentForViewAdd(const std::string& text) override;

    // The double-coin period. It is stored and follows the wall clock, so it runs on while the game is closed.

    /// The minutes bought since the period started; 0 when there is none.
    static int getDoubleCoinRewardTime();
    static void setDoubleCoinRewardTime(int minutes);
    static int getDoubleCoinStartTime();
    static void setDoubleCoinStartTime();
    /// Starts a period now, or moves the end of the one there is.
    static void addDoubleCoinRewardTime(int minutes);
    /// In seconds. Clears a period that has ended.
    static int getLeftSideRemainingTime();
    /// What the left side can offer at this moment.
    static Reward getLeftSideRewardType();
    static int getRewardMinForDoubleCoin();
    /// No frame runs in the background, so on return the count-down takes the time left from the stored end. Does
    /// nothing before the buttons are built.
    static void resumeLeftSideTimer();

    // The pop-corn side, which `init` does not build

    void loadPopCornSide();
    /// Starts a flight, or tries again later when no video is ready. From then on the flights repeat by themselves.
    void startMovementPopCorn();
    void finishMovementPopCorn();

private:
    /// The tags of the buttons.
    enum Side { kLeftSide, kRightSide, kPopCornSide };

    static constexpr float kSlideSeconds = 0.75f;

    static bool isVideoReady();
    Ref<MenuItem> createSideButton(const std::string& image, float scale, Side side);
    static Ref<Sprite> createDescriptionBar();
    /// A label across the middle of `plate`, narrower than it by `margin`.
    static Label* addCaption(Node& plate, Ref<Label> label, float margin, TextAlignment alignment);
    void btnCallBack(const Node* sender);

    void loadLeftSide();
    void loadLeftSideTimer();
    void scheduleLeftSideAdsViewer();
    void leftSideAdsViewer();
    void leftSideShowOrHide(bool show);
    void resetLeftSideAdsViewer(bool wasPressed);
    void refreshLeftSideOffer();
    Vec2 leftSidePosition(bool shown) const;
    void payDoubleCoin();

    void startLeftSideTimer();
    void updateLeftSideTimer();
    /// Shows the seconds left, or ends the period when there are none.
    void showLeftSideTimeLeft();
    void leftSideTimerViewer();
    void leftSideTimerShowOrHide(bool show);
    /// In the left button's row, or below it while that is shown.
    Vec2 timerPosition(bool shown) const;
    void moveTimer(Action movement);

    void loadRightSide();
    void scheduleRightSideAdsViewer();
    void rightSideAdsViewer();
    void rightSideShowOrHide(bool show);
    void resetRightSideAdsViewer(bool wasPressed);
    void setRightSideReward();
    std::string getRightSideButtonImageName() const;
    std::string getRightSideButtonText() const;
    Vec2 rightSidePosition(bool shown) const;
    void payInstantMoney();

    void schedulePopCorn();
    void resetPopCornAdsViewer(bool wasPressed);
    Vec2 popCornStart() const;
    void payPopCorn();

    /// The instance from its `init` on; asking `sharedManager` would build one.
    static inline AdsShowButton* built_ = nullptr;

    Size panelSize_;
    Reward reward_ = Reward::None;

    MenuItem* leftButton_ = nullptr;
    Menu* leftMenu_ = nullptr;
    Label* leftLabel_ = nullptr;
    bool isLeftShown_ = false;

    Sprite* timer_ = nullptr;
    Label* timerLabel_ = nullptr;
    bool isTimerShown_ = false;
    int remainingSeconds_ = 0;

    MenuItem* rightButton_ = nullptr;
    Menu* rightMenu_ = nullptr;
    Label* rightLabel_ = nullptr;
    Progress* rightRing_ = nullptr;
    bool isRightShown_ = false;
    Reward rightReward_ = Reward::DoubleXp;

    MenuItem* popCornButton_ = nullptr;
    Menu* popCornMenu_ = nullptr;
    bool isPopCornMoving_ = false;
};

}  // namespace game
