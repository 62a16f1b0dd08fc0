/*
 * Tests the tycoon mode by playing a launched game whose catalogue and save were prepared with
 * SQL. The fixture replaces the economy with small round numbers, so that the expected incomes and
 * prices can be worked out by hand. Each test adds businesses and money before the launch, since
 * the game reads them when it starts, then acts through scripted input or directly on the panels.
 * It checks the shown texts and pictures, the sounds and the saved rows. Unlike the mine's
 * purchases, one here succeeds when the money exactly equals the price.
 */
#include "modes/tycoon/prosperon_panel.h"

#include <algorithm>
#include <optional>

#include "engine/scene/progress.h"
#include "modes/tycoon/manager_panel.h"
#include "modes/tycoon/menu_panel.h"
#include "modes/tycoon/quest_detail_panel.h"
#include "modes/tycoon/quest_panel.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

/// Past the tutorial, with a catalogue in which every business earns 10 in 2 s at level 1 and has a manager for 100.
class Tycoon : public GameTest {
protected:
    // Runs before every test's own changes, so a test can still override the setting or single
    // columns. The game charges five times the catalogue's amounts: `upgrade_price` 4 costs 20 and
    // `manager_price` 20 costs 100. Income is 5 plus 5 per level, so 10 at level 1 and 15 at level
    // 2.
    Tycoon() {
        storeSetting("prosperontutorial", "5");
        catalogue(
            "UPDATE productionunit_info SET base_income='1', income_percent=100, production_time=2, "
            "upgrade_price='4', upgrade_percent=0, manager_price='20'");
    }

    // Has to be called before the launch to have an effect on the game under test.
    void catalogue(const std::string& change) { sql(ownAsset("Database/scores-A.sqlite"), change); }
    void haveMoney(const std::string& amount) { save("UPDATE resources SET amount='" + amount + "' WHERE resid=2"); }
    std::string savedMoney() { return save("SELECT amount FROM resources WHERE resid=2"); }

    void own(int unitId, int level, bool managed = false) {
        // `managed` is turned into 1 or 0 by std::to_string, which suits the numeric column.
        save("INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (" + std::to_string(unitId) +
             ", " + std::to_string(level) + ", " + std::to_string(managed) + ")");
    }

    static ProsperonPanel& panel() { return *ProsperonPanel::sharedManager(); }
    // The panel keeps business 1001 at the end of its list, hence back().
    static ProductionUnit& firstUnit() { return *panel().units().back(); }

    /// The middle of the topmost shown picture whose path ends so.
    Vec2 middleOf(const std::string& image) {
        std::optional<Rect> topmost;
        for (const ShownNode& shown : launcher->shownNodes()) {
            if (!shown.sprite || !shown.sprite->image().ends_with(image)) continue;
            // Heights grow upwards, so the largest top edge is the highest on the screen.
            if (!topmost || shown.box.top() > topmost->top()) topmost = shown.box;
        }
        if (!topmost) throw std::runtime_error(image + " is not shown");
        return topmost->centre();
    }

    /// In steps far shorter than the ones that cancel a press.
    void slowDrag(Vec2 from, Vec2 to) {
        // The drag lasts two seconds, which keeps each single movement small.
        play("drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " + std::to_string(to.x) + " " +
             std::to_string(to.y) + " 2");
    }

    float heightOf(const std::string& text) {
        for (const ShownNode& shown : launcher->shownNodes()) {
            // Compares the whole text and returns the bottom edge of the first match, so it suits
            // texts that are shown once.
            if (shown.label && shown.label->text() == text) return shown.box.bottom();
        }
        throw std::runtime_error(text + " is not shown");
    }
};

TEST_F(Tycoon, ATapRunsOneCycleWhichIsSavedWhenItEnds) {
    own(1001, 1);
    launch();
    takeSounds();
    // The second tap lands in the middle of the cycle and must neither restart it nor play another
    // sound. After 1.9 of the 2 seconds nothing is saved yet.
    play(R"(tap-text "Tap to start"
            wait 1
            tap 270 750
            wait 0.9)");
    EXPECT_THAT(takeSounds(), ElementsAre("tap-floor.mp3"));
    EXPECT_EQ(savedMoney(), "0");
    // Ten seconds would hold several cycles, but without a manager only the started one pays.
    play("wait 10");
    EXPECT_EQ(savedMoney(), "10");
}

TEST_F(Tycoon, ACycleThatEndsExactlyOnZeroPays) {
    own(1001, 1);
    launch();
    launcher->press({270, 750});
    launcher->release({270, 750});
    // The two seconds are used up exactly, with nothing left over, and a step of no length
    // follows. The cycle must be paid once: neither missed at zero nor paid again.
    for (const double seconds : {1.0, 1.0, 0.0}) launcher->advance(seconds);
    EXPECT_EQ(savedMoney(), "10");
}

TEST_F(Tycoon, AManagerEarnsUnattendedButNotInTheBackground) {
    own(1001, 1, true);
    launch();
    // Seven seconds hold three full cycles, 30 in all. The 100 seconds in the background must add
    // nothing, and the last 0.1 doesn't complete the fourth cycle.
    play(R"(wait 7
            background
            wait 100
            foreground
            wait 0.1)");
    EXPECT_EQ(savedMoney(), "30");
}

TEST_F(Tycoon, AManagedBusinessRunsAtItsMilestoneSpeedFromTheLaunch) {
    // At level 500 the milestones 100 and 400 count and 501 does not, so a factor of 7 in the
    // income would mean that the comparison is off by one level. Type 1 multiplies the profit and
    // type 2 the speed.
    catalogue(
        "UPDATE productionunit_info SET production_time=120; DELETE FROM achivement_info; "
        "INSERT INTO achivement_info (level, multiplier_type, multiplier_text, multiplier_value) "
        "VALUES (100, 2, 'Speed', 64), (400, 1, 'Profit', 6), (501, 1, 'Profit', 7)");
    own(1001, 500, true);
    launch();
    // A cycle of 120 s / 64 = 1.875 s, which pays (5 + 5 * 100 * 500 / 100) * 6.
    play(R"(expect-text 00:00:01
            wait 2.5)");
    EXPECT_EQ(savedMoney(), "15030");
}

TEST_F(Tycoon, SpendingEverythingShowsNothingLeftAndTheNextUpgradeIsRefused) {
    own(1001, 1);
    haveMoney("20");
    launch();
    takeSounds();
    // The upgrade costs exactly the 20 at hand and succeeds, leaving 0. The second tap is refused
    // and the level stays at 2.
    play(R"(repeat 2 tap-image buy-upgrade-button.png
            expect-text $0
            await-text "Not Enough Coin" 1)");
    EXPECT_THAT(takeSounds(), ElementsAre("upgrade-floor.mp3", "not-enough-coin.mp3"));
    EXPECT_EQ(save("SELECT level FROM my_productionunit"), "2");
    EXPECT_THAT(hostCalls("generateFeedback"), ElementsAre("FeedbackHelper.generateFeedback(2)"));
}

TEST_F(Tycoon, MilestonesApplyAtLoadAndOnReachingThemToTheirOwnBusinessOnly) {
    // The first factor is large enough to push the income past 32 bits. Type 7 is unknown to the
    // game and must be passed over without an effect or a sound.
    catalogue(
        "DELETE FROM achivement_info; INSERT INTO achivement_info (level, multiplier_type, multiplier_text, "
        "multiplier_value) VALUES (2, 1, 'Profit', 2000000000), (3, 1, 'Profit', 3), (3, 2, 'Speed', 4), "
        "(3, 7, 'Luck', 9)");
    own(1001, 2);
    own(1002, 1);
    haveMoney("20");
    launch();
    // Level 2 earns 15, times 2000000000 from the milestone that was already reached when the save
    // was loaded.
    EXPECT_EQ(firstUnit().getIncome(), "30000000000");
    takeSounds();

    // Level 3 earns 20 * 2000000000 * 3 = 120 billion. The business next to it still shows its own
    // 10. Two milestones are reached at once, but only the message of the speed one remains.
    play(R"(tap-image buy-upgrade-button.png
            await-text "Juice Bar Speed X4" 1
            expect-no-text "Juice Bar Profit*"
            expect-text $120B
            expect-text $10)");
    // Two seconds divided by the speed factor of 4.
    EXPECT_EQ(firstUnit().getTimeNeededToIncome(), 0.5f);
    // One sound for the upgrade and one for each of the two known milestones; the unknown type
    // adds none.
    EXPECT_THAT(takeSounds(), ElementsAre("upgrade-floor.mp3", "power-up.mp3", "power-up.mp3"));
    play(R"(tap-image quest-menu-button.png
            await-text "All quests completed" 1)");
}

TEST_F(Tycoon, PastTheLastMilestoneTheLevelStandsAloneWithAFullBar) {
    // The three levels lie beyond the last milestone, exactly on it and just before it. Being
    // exactly on it already counts as finished.
    own(1001, 1137);
    own(1002, 1000);
    own(1003, 999);
    launch();
    play(R"(expect-text 1137
            expect-text 1000
            expect-text "999 / 1000"
            expect-no-text "* / 100")");
    std::vector<float> bars;
    for (const ShownNode& shown : launcher->shownNodes()) {
        if (shown.sprite && shown.sprite->image().ends_with("Levl-bar-fr.png")) {
            // The cast to a reference throws if the picture is not a progress bar, so a wrong node
            // can't go unnoticed.
            bars.push_back(dynamic_cast<const Progress&>(*shown.sprite).percentage());
        }
    }
    EXPECT_THAT(bars, testing::UnorderedElementsAre(100, 100, 99));

    // Two businesses are finished, and the third is offered the last milestone and not an earlier
    // one it has already passed.
    play(R"(tap-image quest-menu-button.png
            await-text "All quests completed" 1
            expect-text "All quests completed" 2
            expect-text "Upgrade to Level 1000 and Get x10 Profit"
            expect-no-text "Upgrade to Level 100 *")");
}

TEST_F(Tycoon, PastTheLastMilestoneTheProductIsTheLastOne) {
    own(1001, 999, true);
    own(1002, 1137, true);
    launch();
    play(R"(wait 3
            expect-image 1001-product-5.png
            expect-image 1002-product-5.png)");
}

TEST_F(Tycoon, HiringRemovesTheRowAndLeavesThoseAboveInPlace) {
    for (const int unitId : {1001, 1002, 1003}) own(unitId, 1);
    // Enough for one manager at 100 but not for two.
    haveMoney("199");
    launch();
    play(R"(tap-image manager-menu-button.png
            expect-image buy-button-ok.png 3)");
    const float first = heightOf("Brom");
    const float second = heightOf("Maela");

    // After the purchase 99 is left, so the affordable look disappears from the other rows too,
    // and the next attempt is refused.
    play(R"(tap-text BUY 2
            expect-no-text Maela
            expect-no-image buy-button-ok.png
            tap-text BUY 1
            await-text "Not Enough Money" 1)");
    // The row above the removed one has not moved, and the one below has taken its place.
    EXPECT_FLOAT_EQ(heightOf("Brom"), first);
    EXPECT_FLOAT_EQ(heightOf("Adrel"), second);
    EXPECT_EQ(save("SELECT my_productid FROM my_productionunit WHERE hasmanager=1"), "1002");
    EXPECT_EQ(savedMoney(), "99");
}

TEST_F(Tycoon, AButtonFiresOnlyWhenTheFingerLiftsOnIt) {
    own(1001, 1);
    haveMoney("1000");
    launch();
    // Slow drags: one to the far edge, one across the list, and two that stay on their buttons.
    const Vec2 expand = middleOf("buy-upgrade-button.png");
    // The finger goes down on the button but lifts at the edge of the screen, so no upgrade may
    // follow.
    slowDrag(expand, {0, expand.y});
    EXPECT_EQ(save("SELECT level FROM my_productionunit"), "1");
    // Here the finger moves but is still on the button when it lifts, which counts as a tap.
    slowDrag(expand, expand + Vec2(20, 10));
    EXPECT_EQ(save("SELECT level FROM my_productionunit"), "2");

    play("tap-image manager-menu-button.png\n wait 0.1");
    const Vec2 buy = middleOf("buy-button-ok.png");
    // The same pair of drags inside the manager list, which scrolls and must not turn the first
    // one into a purchase.
    slowDrag(buy, {60, buy.y});
    EXPECT_EQ(save("SELECT hasmanager FROM my_productionunit"), "0");
    slowDrag(buy, buy - Vec2(20, 10));
    EXPECT_EQ(save("SELECT hasmanager FROM my_productionunit"), "1");
}

class TycoonList : public Tycoon, public testing::WithParamInterface<Screen> {};

// Scrolls the list through its whole range in small steps and taps every Expand and buy button on the way.
TEST_P(TycoonList, AButtonWhollyInViewFiresAndOneUnderABarDoesNot) {
    catalogue("UPDATE productionunit_info SET buy_price='1'");
    // Five owned businesses show an Expand button and the others a buy button, so both kinds are
    // met while scrolling.
    for (int unitId = 1001; unitId <= 1005; ++unitId) own(unitId, 1);
    haveMoney("1000000000");
    launchOn(GetParam());
    ScrollView* list = scrollViewIn(panel());
    ASSERT_NE(list, nullptr);

    int fired = 0;
    int refused = 0;
    scrollThrough(*list, 37, [&] {
        std::vector<Rect> bars;
        // A bought business loses its buy button, so only the pictures' paths are kept.
        std::vector<std::pair<std::string, ShownNode>> buttons;
        for (const ShownNode& shown : launcher->shownNodes()) {
            if (!shown.sprite) continue;
            const std::string& image = shown.sprite->image();
            if (image.ends_with("bottom-bar.png") || image.ends_with("user-bar.png")) bars.push_back(shown.box);
            if (image.ends_with("buy-upgrade-button.png") || image.ends_with("/buy.png"))
                buttons.emplace_back(image, shown);
        }
        // Without both bars the check below would take covered buttons for free ones.
        ASSERT_EQ(bars.size(), 2);
        for (const auto& [image, button] : buttons) {
            const Vec2 middle = button.box.centre();
            // The tap lands on the middle, so the middle decides whether a bar covers the button.
            const bool isUnderABar = std::ranges::any_of(bars, [&](const Rect& bar) { return bar.contains(middle); });
            // `window` is the part left visible by clipping; the margin of 0.01 absorbs rounding.
            // A button that is partly cut, with no bar over its middle, is skipped.
            const bool isWhollyInView = button.window.size.height >= button.box.size.height - 0.01f;
            if (!isUnderABar && !isWhollyInView) continue;
            // The sum rises both when a level is bought and when a new business adds its row, so
            // one query serves both buttons.
            const std::string before = save("SELECT SUM(level) FROM my_productionunit");
            play("tap " + std::to_string(middle.x) + " " + std::to_string(middle.y));
            const bool hasFired = save("SELECT SUM(level) FROM my_productionunit") != before;
            EXPECT_EQ(hasFired, !isUnderABar) << image << " at " << middle.y;
            // The bottom bar's own buttons may take a tap under it.
            if (onHud<QuestPanel>() || onHud<ManagerPanel>()) play("wait 1\ntap-image cross-button.png\nwait 1");
            ++(isUnderABar ? refused : fired);
        }
    });
    // Guards against a run in which hardly any button was found and nothing was really tested.
    EXPECT_GT(fired, 20);
    EXPECT_GT(refused, 5);
}

// The screens written out here have free areas that differ from the frame: the notched 540x960 one
// leaves 30 on each side, 40 below and 80 above.
INSTANTIATE_TEST_SUITE_P(Tycoon, TycoonList,
                         testing::Values(screens::kWhole540x960, screens::kHomeBar540x960,
                                         Screen{"ThinBar540x960", {540, 960}, Rect{{0, 30}, {540, 900}}},
                                         Screen{"Notched540x960", {540, 960}, Rect{{30, 40}, {480, 840}}},
                                         screens::kHomeBar720x1280, screens::kWhole1080x2400,
                                         Screen{"Notched1080x2400", {1080, 2400}, Rect{{40, 120}, {1000, 2160}}}),
                         screenName);

TEST_F(Tycoon, CrossesStayOnANarrowScreenAndClosedPopUpsAreFreed) {
    options.frameSize = {720, 1280};
    launch();
    // Counted after the launch and before the first pop-up, so any node that a closed pop-up
    // leaves behind raises the number at the end.
    const int nodes = Node::liveCount();
    for (const std::string button : {"manager", "quest"}) {
        play("tap-image " + button + "-menu-button.png");
        for (const ShownNode& shown : launcher->shownNodes()) {
            if (!shown.sprite || !shown.sprite->image().ends_with("cross-button.png")) continue;
            EXPECT_LE(shown.box.right(), 720);
        }
        play("tap-image cross-button.png");
    }
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(Tycoon, RewardsDoubleTheIncomeAndPayInTwentyTruncatedParts) {
    // With 7 seconds the reward below doesn't divide evenly, which makes the truncation visible.
    catalogue("UPDATE productionunit_info SET production_time=7");
    own(1001, 1);
    launch();
    // Doubles the income of 10 to 20 for 300 seconds, the 5 minutes in the message.
    panel().coinMultiplier(2, 300);
    play(R"(await-text "X2 Profit multiplier for 5 min " 1
            expect-text $20 2
            wait 2)");
    // A second multiplier while the first is still running must not bring up another message.
    panel().coinMultiplier(2, 600);
    play("wait 0.5\n expect-no-text X2*");

    // 120 seconds at 20 per 7 seconds are worth 342.86, announced as 342. Split into twenty parts,
    // each is cut to 17, so 340 is paid.
    panel().moneyEarnAnimation({270, 240}, {200, 880}, 120);
    play(R"(await-text "342 Money Is Added" 1)");
    // Saved at once, and counted in on screen as the coins arrive.
    EXPECT_EQ(savedMoney(), "340");
    // Partway through, the label stands between 0 and 340, which shows that it counts up and
    // doesn't jump.
    play("expect-text $0\n wait 1.6\n expect-no-text $0\n expect-no-text $340");
    play("wait 1.4\n expect-no-image Tk.png\n expect-text $340");
    EXPECT_EQ(savedMoney(), "340");
    // The label must end at its normal size once the last coin has arrived.
    EXPECT_EQ(panel().moneyLabel()->scaleX(), 1);
}

TEST_F(Tycoon, AnEmptyCatalogueStillOpensEverything) {
    catalogue("DELETE FROM productionunit_info; DELETE FROM achivement_info");
    // The tutorial is left unfinished on purpose: with no business in the catalogue it has nothing
    // to point at and must stay hidden.
    storeSetting("prosperontutorial", "3");
    launch();
    play(R"(expect-no-image tutorial.png
            tap-image manager-menu-button.png
            tap-image cross-button.png
            tap-image quest-menu-button.png
            expect-text QUEST)");
}

TEST_F(Tycoon, TheTutorialCatchesUpWithABoughtBusinessAndLocksTheList) {
    // The setting lags behind the save, which already owns two businesses. The launch has to move
    // it on from 1 to 2.
    storeSetting("prosperontutorial", "1");
    own(1001, 1);
    own(1002, 1);
    launch();
    const Vec2 offset = panel().scrollView().contentOffset();
    // Both ways of scrolling are tried, and neither may move the list during the tutorial.
    play(R"(drag 270 300 270 600 0.2
            wheel 270 400 -3
            wait 0.5
            expect-image tutorial.png
            expect-image 100?-bg.png 1)");
    EXPECT_EQ(panel().scrollView().contentOffset(), offset);
    EXPECT_EQ(storedSetting("prosperontutorial"), "2");
}

TEST_F(Tycoon, TheQuestListKeepsItsPlaceWhenReloadedAndABackButtonClosesIt) {
    own(1002, 9);
    haveMoney("20");
    launch();
    // Scrolls the list a little and waits until it has come to rest, so the height measured next
    // is stable.
    play(R"(tap-image quest-menu-button.png
            drag 270 400 270 450 0.5
            wait 3
            expect-text "Upgrade to Level 10 and Get x2 Profit")");
    const float place = heightOf("Upgrade to Level 10 and Get x2 Profit");

    // The 20 at hand pay for the step from level 9 to 10. That completes the quest, so the
    // reloaded list shows the next one at the same height; a list that jumped back to its start
    // would fail.
    ProductionUnit::findById(panel().units(), 1002)->buyWork();
    onHud<QuestPanel>()->btnDetailCallBack();
    EXPECT_FLOAT_EQ(heightOf("Upgrade to Level 20 and Get x2 Speed"), place);

    // Reloads once more, to check that the back button still works afterwards.
    onHud<QuestPanel>()->loadMenuItems();
    play("tap-text Back\n expect-no-text QUEST");
}

TEST_F(Tycoon, MenuPanelLeadsToTheShopAndTheDetailPanelBlocksTouches) {
    launch();
    panel().addChild(MenuPanel::create(), 75);
    // The choice has to close the menu and open the manager list instead.
    play(R"(tap-text Quit
            tap-text Manager
            expect-no-text Back)");
    ASSERT_NE(onHud<ManagerPanel>(), nullptr);
    play("tap-image cross-button.png");

    QuestDetailPanel* detail = hud().addChild(QuestDetailPanel::create(), 100);
    // Three blank entries are enough to build the table and to call its button handler without
    // real quest data.
    detail->entries.resize(3);
    detail->loadTableView();
    detail->btnBuyManagerCallBack();
    // The picture lies under the detail panel, which must swallow the tap, so the business remains
    // unbought.
    play("tap-image buy.png");
    EXPECT_FALSE(firstUnit().isBought());
}

}  // namespace
}  // namespace test
