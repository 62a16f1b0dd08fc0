/*
 * Drives the timed offers at the side of the screen through simulated time: the period of doubled
 * profit with its count down, the offer that starts or lengthens it, the Collect button and the
 * flying popcorn. A test that needs a running period stores it before the launch, so that the game
 * finds it among its settings. It then moves time on with pass() or script waits and checks the
 * screen, the multiplier and the settings against each other. Many checks come in pairs, just
 * before and just after the moment when something has to change.
 */
#include <ctime>
#include <optional>

#include "ads/ads_show_button.h"
#include "ads/pop_corn_movement.h"
#include "data/resources.h"
#include "modes/tycoon/prosperon_panel.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

class SideButtons : public GameTest {
protected:
    SideButtons() { storeSetting("prosperontutorial", "5"); }

    static AdsShowButton& buttons() { return *AdsShowButton::sharedManager(); }
    static float multiplier() { return ProsperonPanel::sharedManager()->profitMultiplier(); }

    // Belongs before launch(). The period ends its minutes after the stored start, so
    // storePeriod(15, 500) leaves 900 - 500 = 400 seconds, and storePeriod(5, 400) is over
    // already.
    void storePeriod(int minutes, int secondsAgo) {
        storeSetting("DOUBLE_COIN_MIN", std::to_string(minutes));
        storeSetting("DOUBLE_COIN_START_TIMER", std::to_string(std::time(nullptr) - secondsAgo));
    }

    /// In long frames, because these tests span minutes.
    void pass(int seconds) {
        for (int frame = 0; frame < 4 * seconds; ++frame) launcher->advance(0.25);
    }

    /// Empty while the picture is off the screen.
    Rect boxOf(const std::string& image) {
        // Images are matched by the end of their path, and the first match wins.
        for (const ShownNode& shown : launcher->shownNodes()) {
            if (shown.sprite && shown.sprite->image().ends_with(image)) return shown.box;
        }
        return {};
    }
};

TEST_F(SideButtons, TenMoreMinutesAreOfferedOnlyNearTheEndOfAPeriod) {
    storePeriod(15, 500);
    launch();
    const std::string start = storedSetting("DOUBLE_COIN_START_TIMER");
    // About 338 of the 400 seconds are left after this, still too many for the offer. The next 60
    // bring that down to about 278, and it appears.
    pass(62);
    play("expect-no-image btn-left-ads-show.png");
    const Rect ownRow = boxOf("btn-left-time-show.png");

    pass(60);
    EXPECT_LT(boxOf("btn-left-time-show.png").top(), boxOf("btn-left-ads-show.png").bottom());
    // Some 278 seconds plus 600, less the 4 waited here, give about 874, which is 14m 34s.
    play("tap-text \"For 10 min\"\nwait 4\nexpect-text \"14m *s\"");
    EXPECT_EQ(storedSetting("DOUBLE_COIN_MIN"), "25");
    // The longer period keeps its start. Only the length grows, from 15 to 25, and that alone
    // moves the end.
    EXPECT_EQ(storedSetting("DOUBLE_COIN_START_TIMER"), start);
    EXPECT_EQ(boxOf("btn-left-time-show.png"), ownRow);
}

TEST_F(SideButtons, AResumedPeriodEndsAndTheOfferOnScreenFallsBackToFiveMinutes) {
    // Leaves 300 - 210 = 90 seconds: about 30 remain after the first pass, none after the second.
    storePeriod(5, 210);
    launch();
    play("await-text \"X2 Profit multiplier for 1 min * sec\" 2");
    EXPECT_EQ(multiplier(), 2);
    pass(60);
    play("expect-text \"For 10 min\"");

    pass(31);
    EXPECT_EQ(multiplier(), 1);
    EXPECT_EQ(storedSetting("DOUBLE_COIN_MIN"), "0");
    // The offer was on the screen when the period ended, so its text has to follow. A tap now
    // starts a new period of 5 minutes instead of adding 10.
    play("expect-no-image btn-left-time-show.png\ntap-text \"For 5 min\"\nwait 4");
    EXPECT_EQ(storedSetting("DOUBLE_COIN_MIN"), "5");
    EXPECT_EQ(multiplier(), 2);
}

TEST_F(SideButtons, APeriodThatEndedWhileTheGameWasClosedIsGone) {
    storePeriod(5, 400);
    launch();
    play("wait 2\nexpect-no-image btn-left-time-show.png");
    EXPECT_EQ(multiplier(), 1);
    EXPECT_EQ(storedSetting("DOUBLE_COIN_MIN"), "0");
}

TEST_F(SideButtons, TimeInTheBackgroundCountsAgainstAPeriod) {
    // The first absence leaves 600 - 400 = 200 seconds, and the short waits around it bring that
    // just under 3m 20s. The second one outlasts the rest.
    storePeriod(10, 0);
    launch();
    play(R"(await-text "X2 Profit multiplier for *" 2
            background
            wait 400
            foreground
            wait 0.1
            expect-text "3m 1?s")");
    EXPECT_EQ(multiplier(), 2);

    play(R"(background
            wait 400
            foreground
            wait 0.1)");
    EXPECT_EQ(multiplier(), 1);
    EXPECT_EQ(storedSetting("DOUBLE_COIN_MIN"), "0");
    play(R"(expect-text "X2 Profit multiplier has finished"
            wait 1
            expect-no-image btn-left-time-show.png)");
}

class SideButtonsOnScreens : public SideButtons, public testing::WithParamInterface<Screen> {};

TEST_P(SideButtonsOnScreens, ACountDownThatRanOutInTheBackgroundLeavesWithNoTimeLeft) {
    // 288 seconds are left at the launch, so the 300 in the background run past the end.
    storePeriod(5, 12);
    launchOn(GetParam());
    play(R"(await-text "X2 Profit multiplier for *" 2
            expect-text "4m 4?s"
            background
            wait 300
            foreground)");
    // Sampled while the plate slides out.
    for (int frame = 0; frame < 4; ++frame) {
        play("wait 0.1");
        EXPECT_FALSE(boxOf("btn-left-time-show.png").isEmpty()) << frame;
        play(R"(expect-text "X2 Profit multiplier has finished"
                expect-text 00:00
                expect-no-text "*m *s")");
    }
    play("wait 1\nexpect-no-image btn-left-time-show.png");
}

INSTANTIATE_TEST_SUITE_P(SideButtons, SideButtonsOnScreens,
                         testing::Values(screens::kWhole540x960, Screen{"Whole720x1280", {720, 1280}, std::nullopt},
                                         Screen{"HomeBar1080x2400", {1080, 2400}, Rect{{0, 120}, {1080, 2160}}}),
                         screenName);

TEST_F(SideButtons, APressSendsBothSidesAwayAndRestartsTheirPeriods) {
    launch();
    pass(70);
    play(R"(expect-text "For 5 min"
            tap-text "Collect 0"
            wait 1
            expect-no-text "For 5 min"
            expect-no-text Collect*)");
    // Collect returns about 20 seconds after the press, the offer about 60 seconds after it: 1 +
    // 18 + 39 is still too early.
    pass(18);
    play("expect-no-text Collect*\nawait-text Collect* 2");
    pass(39);
    play("expect-no-text \"For 5 min\"\nawait-text \"For 5 min\" 2");
}

TEST_F(SideButtons, PopCornWaitsForAVideoFliesItsRoundAndIsCaught) {
    launch();
    buttons().loadPopCornSide();
    buttons().startMovementPopCorn();
    pass(29);
    play("expect-no-image btn-pop-corn.png\nawait-text \"All Fish Level +1\" 1.5");
    EXPECT_THAT(takeSounds(), Contains("food-drop.mp3"));
    // A round lasts 26.6 seconds, as the next test measures, so the popcorn is still there after
    // 26 and gone a second later.
    pass(26);
    play("expect-image btn-pop-corn.png\nwait 1\nexpect-no-image btn-pop-corn.png");

    // Longer than the wait of about 30 seconds between flights, so the next one is under way and
    // can be caught.
    pass(33);
    play(R"(tap-image btn-pop-corn.png
            expect-no-image btn-pop-corn.png
            await-text "+All Fill Level +1" 4)");
    pass(26);
    play("expect-no-image btn-pop-corn.png\nawait-image btn-pop-corn.png 2");
}

TEST_F(SideButtons, PopCornVisitsTheQuadrantsInEitherDirection) {
    launch();
    const Vec2 start{500, 480};
    // Centres of the four quarters of a 540x960 area, clockwise from the lower right because y
    // grows upwards. Reversed, they serve the other direction.
    std::vector<Vec2> centres{{405, 240}, {135, 240}, {135, 720}, {405, 720}};
    for (const int direction : {PopCornMovement::kClockwise, PopCornMovement::kAnticlockwise}) {
        Node* flyer = hud().addChildAt(start, Node::create());
        flyer->run(PopCornMovement::create(start, direction).getMoveSequence());
        for (const Vec2 centre : centres) {
            // Each quarter takes 2 seconds to its centre and 4.4 near it. With the last second
            // back to the start, that makes 4 * 6.4 + 1 = 26.6.
            launcher->advance(2);
            EXPECT_LT(distance(flyer->position(), centre), 0.01f) << direction;
            launcher->advance(4.4);
            EXPECT_LT(distance(flyer->position(), centre), 141 * deviceScale());
        }
        launcher->advance(1);
        EXPECT_LT(distance(flyer->position(), start), 0.01f);
        std::ranges::reverse(centres);
    }
}

}  // namespace
}  // namespace test
