/*
 * Opens the game's pop-ups over a launched game and checks what they show, how they close and what
 * they ask of the host. Each test launches the game, puts a pop-up on the HUD through the fixture,
 * and then drives it with script lines.
 */
#include "ads/default_pop_up.h"
#include "ads/reward_pop_up.h"
#include "ads/reward_with_time.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

class PopUps : public GameTest {
protected:
    /// Shows the pop-up and lets it finish its entrance.
    void open(const Ref<Node>& popUp) {
        hud().addChild(popUp, 6);
        play("wait 0.7");
    }
};

TEST_F(PopUps, ARewardClosesByItsButtonOrATapOutsideAndIsFreed) {
    launch();
    takeSounds();
    EXPECT_EQ(RewardPopUp::sharedManager(), nullptr);
    open(RewardPopUp::create(1, 1500));
    // This tap must leave the pop-up open, as the next check finds it still on the HUD.
    play(R"(expect-text +1500
            tap 270 480)");
    EXPECT_EQ(onHud<RewardPopUp>(), RewardPopUp::sharedManager());
    play("tap-image btn-collect.png");
    EXPECT_EQ(onHud<RewardPopUp>(), nullptr);
    EXPECT_THAT(takeSounds(), ElementsAre("reward-pop-up.mp3", "auto-reward-collect.mp3"));

    // Counted after one pop-up has come and gone, so nodes that a first showing leaves behind do
    // not pass for a leak of the second.
    const int liveNodes = Node::liveCount();
    open(RewardPopUp::create(2, "All Fill Level +1"));
    play(R"(expect-text "+All Fill Level +1"
            tap 270 100)");
    EXPECT_EQ(onHud<RewardPopUp>(), nullptr);
    EXPECT_THAT(takeSounds(), ElementsAre("reward-pop-up.mp3", "auto-reward-collect.mp3"));
    EXPECT_EQ(Node::liveCount(), liveNodes);
}

TEST_F(PopUps, DoubleCoinNamesItsMinutes) {
    launch();
    for (const auto& [minutes, period] : {std::pair{0, "0 minute"}, {1, "1 minute"}, {5, "5 minutes"}}) {
        open(RewardWithTime::create(1, minutes));
        play(std::string("expect-text \"You Have Earned Double Coin for ") + period + '"');
        play("tap-text Ok");
        EXPECT_EQ(onHud<RewardWithTime>(), nullptr);
    }
}

TEST_F(PopUps, EachFeedbackButtonAsksForItsHapticType) {
    launch();
    open(RewardPopUp::create(1, 5));
    RewardPopUp::sharedManager()->loadFeedbackButtons();
    std::vector<std::string> expected;
    for (const std::string name : {"Selection", "Light", "Medium", "Heavy", "Success", "Warning", "Error"}) {
        play("tap-text " + name);
        // The size is read before the push, so the expected types run from 1 for Selection to 7
        // for Error.
        expected.push_back("FeedbackHelper.generateFeedback(" + std::to_string(expected.size() + 1) + ')');
    }
    EXPECT_EQ(hostCalls("generateFeedback"), expected);
}

// The same five cells must show before and after the drags, and the tap near the frame's edge must
// not close the pop-up.
TEST_F(PopUps, TheTableScrollsAndIgnoresATapOutside) {
    launch();
    open(DefaultPopUp::create());
    play(R"(expect-image bg-cell.png 5
            repeat 3 drag 200 250 200 600 0.3
            wait 3
            tap 270 50
            expect-text PopUp
            expect-image bg-cell.png 5
            expect-image PopUp/market-btn.png 5)");
}

}  // namespace
}  // namespace test
