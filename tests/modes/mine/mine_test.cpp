/*
 * Tests the mine mode from two sides: growth formulas called directly, and a running game driven
 * by scripted input. The fixture writes coins and machine rows into the save before the launch,
 * because the game builds its machines from them, then opens the mine panel and discards the
 * sounds made so far. A test then taps real screen positions, lets game time pass and compares
 * three views of the result: the live singletons, the shown nodes and the rows read back with SQL.
 * Amounts are compared as decimal strings, since some exceed every built-in integer type. The last
 * suite repeats one scrolling test on several screen shapes.
 */
#include "modes/mine/mine.h"

#include <optional>

#include "data/resources.h"
#include "engine/scene/inspection.h"
#include "modes/mine/elevator.h"
#include "modes/mine/manager.h"
#include "modes/mine/miner_panel.h"
#include "modes/mine/storage.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

using Amounts = std::vector<std::string>;

TEST(MineRules, PriceAndCapacityFollowTheLevel) {
    struct Case {
        MachineGrowth growth;
        Amounts prices;
        Amounts capacities;
    };
    // Every step is cut to a whole number before the next one grows from it. Prices of the first
    // shaft rise by 16%: 10 gives 11.6, kept as 11, which gives 12.76, kept as 12. Its capacity
    // rises by 10% and also doubles on reaching level 10: 39 gives 42, doubled to 84, and then 92.
    // Growing the unrounded value would give other numbers.
    for (const auto& [growth, prices, capacities] : {
             Case{MachineGrowth::ofShaft(1),
                  {"10", "11", "12", "13", "15", "17", "19"},
                  {"20", "22", "24", "26", "28", "30", "33", "36", "39", "84", "92"}},
             {MachineGrowth::ofShaft(2), {"1000", "1160"}, {"1000", "1100"}},
             {MachineGrowth::ofShaft(4), {"600000"}, {"100000"}},
             {MachineGrowth::ofElevator(), {"480", "576", "691", "829", "994"}, {"600", "798", "1061", "1411", "1876"}},
             {MachineGrowth::ofStorage(), {"480", "576"}, {"1000", "1300", "1690", "2197"}},
         }) {
        // Levels count from 1, so the first entry of a list belongs to level 1, not to index 0.
        for (int level = 1; const std::string& price : prices) EXPECT_EQ(growth.upgradePriceAt(level++), price);
        for (int level = 1; const std::string& capacity : capacities) EXPECT_EQ(growth.capacityAt(level++), capacity);
    }
    // With equal start and end levels nothing is applied, even though level 10 is itself a
    // doubling level for a shaft.
    EXPECT_EQ(Machine::getStorageAtLevel("7", "0", "100", 10, 10), "7");
    // The only growth left here is the doubling at milestones, so seven of them turn 1 into 2^7 =
    // 128.
    EXPECT_EQ(Machine::getStorageAtLevel("1", "0", "100", 1, 2000), "128") << "seven milestones";
}

TEST(MineRules, CrewsGrowWithTheLevel) {
    struct Case {
        int level, miners, carriers;
    };
    // The pairs 9 and 10, and 199 and 200, hold the level just before a step and the step itself,
    // so a step taken one level early or late fails. Levels 400 and 900 give the same crew: growth
    // has stopped by then.
    for (const auto [level, miners, carriers] :
         {Case{9, 1, 1}, {10, 2, 1}, {25, 2, 2}, {50, 3, 3}, {199, 4, 3}, {200, 5, 4}, {400, 6, 5}, {900, 6, 5}}) {
        EXPECT_EQ(MachineGrowth::ofShaft(1).workersAt(level), miners) << level;
        EXPECT_EQ(MachineGrowth::ofStorage().workersAt(level), carriers) << level;
    }
}

TEST(MineRules, ABoostMultipliesOnlyItsOwnParameters) {
    const WorkParameters normal{"20", "100", "30", "40"};
    // Each kind changes its own fields and must leave the rest equal to `normal`; loading and
    // unloading are boosted together.
    for (const auto& [type, expected] : {std::pair{BoostType::Capacity, WorkParameters{"100", "100", "30", "40"}},
                                         {BoostType::Speed, {"20", "500", "30", "40"}},
                                         {BoostType::LoadAndUnload, {"20", "100", "150", "200"}}}) {
        WorkParameters parameters = normal;
        // The factor is cut to a whole number: 5.9 acts as 5, so a capacity of 20 becomes 100 and
        // not 118.
        parameters.boost(type, 5.9f, normal);
        EXPECT_EQ(parameters, expected);
    }
}

// Holds what the mine tests share. A test calls either open() for a save without machines or
// openWith() for one with them, and only afterwards uses the accessors at the end, which reach
// into the running game.
class MineMode : public GameTest {
protected:
    /// The rows are SQL tuples of (level, managerid, storage); the storage's has no third value.
    void openWith(const std::string& coins, const std::string& shafts, const std::string& elevator = "(1, 0, '0')",
                  const std::string& storage = "(1, 0)") {
        // The rows have to be in the save before open() launches the game. In `managerid`, -1 is
        // what a new machine starts with, 0 stands for a machine without a manager whose first
        // stage is over, and 1 for one with a manager at work.
        save("INSERT INTO my_mine (level, managerid, storage) VALUES " + shafts +
             "; INSERT INTO my_elevator (level, managerid, storage) VALUES " + elevator +
             "; INSERT INTO my_storage (level, managerid) VALUES " + storage);
        open(coins);
    }

    void open(const std::string& coins) {
        save("UPDATE resources SET amount = '" + coins + "' WHERE resid = 1");
        launch();
        // The short wait lets the panel run before a test looks at it. Taking the sounds empties
        // the record, so a later takeSounds() lists only what the test itself caused.
        play("panel mine\nwait 0.05");
        takeSounds();
    }

    void tap(const Node& node) {
        // The tap goes to a point on the screen, not to the node, so whatever lies on top at that
        // point receives it.
        const Vec2 point = node.toWorld(node.centre());
        play("tap " + std::to_string(point.x) + ' ' + std::to_string(point.y));
    }

    void tapLevelButton(const Machine& machine) { tap(*machine.levelMenu().children().front()); }

    /// The first child of that type.
    template <class Child>
    static Child& childOf(const Node& parent) {
        // Looks at direct children only, in their order, and throws instead of returning null, so
        // callers can use the reference at once.
        for (Node* child : parent.children()) {
            if (auto* found = dynamic_cast<Child*>(child)) return *found;
        }
        throw std::runtime_error("no such child");
    }

    /// The one shown node that `matches`.
    ShownNode shown(const std::function<bool(const ShownNode&)>& matches) {
        std::vector<ShownNode> found;
        for (const ShownNode& node : launcher->shownNodes()) {
            if (matches(node)) found.push_back(node);
        }
        // Zero matches and several matches both fail, with the count in the message; a test can't
        // pass by looking at the wrong one of two similar nodes.
        if (found.size() != 1) throw std::runtime_error(std::to_string(found.size()) + " matches");
        return found.front();
    }

    /// The colour of the price on "New Farm", and whether the button blinks.
    std::pair<Color, bool> newFarmLook(const std::string& price) {
        // The reference outlives the temporary ShownNode because it refers to the label in the
        // scene, not to the copy.
        const Label& label =
            *shown([&](const ShownNode& node) { return node.label && node.label->text() == price; }).label;
        const Sprite& button = *shown([](const ShownNode& node) {
                                    return node.sprite && node.sprite->image().ends_with("Deepdelve/btn-1.png");
                                }).sprite;
        // The blinking is a running action on the sprite, so a count above zero means that the
        // button blinks.
        return {label.color(), button.actionCount() > 0};
    }

    static MinerPanel& panel() { return *MinerPanel::sharedManager(); }
    // The index counts from 0 while `mineid` in the save counts from 1. at() throws if the shaft
    // doesn't exist.
    static Mine& shaft(std::size_t index = 0) { return *panel().mines().at(index); }
    static Elevator& elevator() { return *MinerPanel::Elevators.at(0); }
    static Storage& storage() { return *MinerPanel::Storages.at(0); }
    static Worker& lift() { return *elevator().workers().at(0); }
    static std::string coins() { return Resources::sharedManager()->amountOfResource(Resources::kCoins); }
};

TEST_F(MineMode, AShaftNeedsMoreCoinsThanItsPrice) {
    open("10");
    // The save held no machines, so opening the mode has itself created the elevator and the
    // storage, both at level 1.
    EXPECT_EQ(save("SELECT elevatorid, elevatortype, level, managerid FROM my_elevator"), "1|1|1|-1");
    EXPECT_EQ(save("SELECT storageid, storagetype, level, managerid FROM my_storage"), "1|1|1|-1");

    // Exactly the price, 10, is not enough. Two refusals play their sounds twice but leave a
    // single message on the screen.
    play(R"(repeat 2 tap-text "New Farm"
            expect-text "Not Enough Coin" 1)");
    EXPECT_THAT(takeSounds(),
                ElementsAre("buy-land.mp3", "not-enough-coin.mp3", "buy-land.mp3", "not-enough-coin.mp3"));
    EXPECT_EQ(save("SELECT count(*) FROM my_mine"), "0");

    // One more coin makes 11, which is above the price; paying 10 leaves 1.
    Resources::sharedManager()->addResource(Resources::kCoins, "1", Resources::ADDITION, false);
    play("tap-text \"New Farm\"");
    EXPECT_THAT(takeSounds(), ElementsAre("buy-land.mp3", "buy-land.mp3", "tap-tutorial.mp3"));
    EXPECT_EQ(save("SELECT mineid, minetype, level, managerid, storage FROM my_mine"), "1|1|1|-1|0");
    EXPECT_EQ(coins(), "1");
}

TEST_F(MineMode, ThereIsOnePointerAndOnlyItsHolderRemovesIt) {
    open("25");
    // A pointer is already shown when the panel opens. Placing one at the storage must not add a
    // second, and removing it in the storage's name must not take away the one held elsewhere.
    panel().indicatorPlace(storage(), {});
    panel().indicatorRemove(storage());
    play("expect-image btn-down.png 1");
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(MineMode, ALevelUpIsPaidSavedAndHandedToTheWorkers) {
    openWith("506", "(9, 1, '0')");
    tapLevelButton(shaft());
    // Level 9 costs 25: 19 grows to 22 and that to 25. So 506 becomes 481, and the next price is
    // 29.
    EXPECT_EQ(coins(), "481");
    EXPECT_EQ(save("SELECT level FROM my_mine"), "10");
    play(R"(expect-text "Level 10"
            expect-text "Upgrade x1 29")");
    // Level 10 also brings the second miner. The new capacity has to reach both the one already
    // there and the newcomer.
    ASSERT_EQ(shaft().workers().size(), 2u);
    for (Worker* miner : shaft().workers()) EXPECT_EQ(miner->parameters().capacity, "84");
    // The shaft has a manager, so the newcomer starts without a tap.
    EXPECT_TRUE(shaft().workers().back()->isBusy());

    // Brings the coins to 480, exactly the elevator's first price, which is refused just as for a
    // shaft.
    Resources::sharedManager()->addResource(Resources::kCoins, "1", Resources::SUBTRACTION, false);
    tapLevelButton(elevator());
    play("expect-text \"Not Enough Cash\"");
    EXPECT_EQ(coins(), "480");
    EXPECT_EQ(save("SELECT level FROM my_elevator"), "1");
}

TEST_F(MineMode, RestoresMachinesAsTheyWereLeft) {
    openWith("1000000", "(10, 1, '1500'), (4, -1, '0'), (5, 0, '0'), (1, -1, '0')", "(2, 0, '77')", "(24, 1)");
    EXPECT_EQ(shaft().capacity(), "84");
    // The fourth shaft uses the same body picture as the first.
    EXPECT_EQ(shaft(3).body().image(), shaft(0).body().image());
    // Only the first shaft holds ore, hence one filled box; 1500 is shown in its short form.
    play(R"(expect-text 1.5K
            expect-text 77
            expect-image mine-box-collected.png 1
            expect-image manager-3.png 1
            expect-image manager-3-icon.png 1
            expect-image manager-1.png 1
            expect-image manager-1-icon.png 1
            expect-no-image btn-down.png)");

    // One carrier, and one more on reaching level 25.
    EXPECT_EQ(storage().workers().size(), 1u);
    // Going from 24 to 25 adds a carrier, while 25 to 26 must not add another.
    for (const auto& [level, carriers] : {std::pair{"25", 2u}, {"26", 2u}}) {
        tapLevelButton(storage());
        EXPECT_EQ(save("SELECT level FROM my_storage"), level);
        EXPECT_EQ(storage().workers().size(), carriers);
    }
    EXPECT_TRUE(storage().workers().back()->isBusy());
}

TEST_F(MineMode, LevelButtonsStayOnALargeScreenAndApart) {
    // Has to be set before openWith(), which launches the game.
    options.frameSize = {1280, 2048};
    openWith("0", "(5, 0, '0'), (5, 0, '0')");
    std::vector<Rect> boxes;
    for (const ShownNode& node : launcher->shownNodes()) {
        if (!node.sprite) continue;
        const std::string& image = node.sprite->image();
        if (!image.ends_with("Deepdelve/btn-level-up.png") && !image.ends_with("Deepdelve/amount-bar.png")) continue;
        EXPECT_GE(node.box.left(), 0);
        EXPECT_LE(node.box.right(), options.frameSize.width);
        boxes.push_back(node.box);
    }
    // Each machine has a button and a price plate, and the shafts come first.
    ASSERT_EQ(boxes.size(), 8u);
    // Entry 1 is the last box of the first shaft and entry 2 the first box of the second. Heights
    // grow upwards, so a bottom above the next top means a gap between them.
    EXPECT_GT(boxes[1].bottom(), boxes[2].top());
}

TEST_F(MineMode, TheLiftTurnsHomeWhenFullAndServesANewShaft) {
    openWith("700000", "(5, 0, '250'), (1, 0, '500'), (1, 0, '40')");
    tap(lift());
    // The lift holds 600 at level 1. It takes all 250 from the first shaft and 350 of the 500 in
    // the second, leaving 150, and turns back without touching the 40 in the third. With no
    // manager it stops after one trip.
    play("wait 7");
    EXPECT_FALSE(lift().isBusy());
    EXPECT_EQ(save("SELECT storage FROM my_mine"), "0\n150\n40");
    EXPECT_EQ(save("SELECT storage FROM my_elevator"), "600");
    play("expect-text 150\nexpect-text 600\nexpect-image mine-box-collected.png 2");

    tap(lift());
    // The fourth shaft costs 600000 and is bought while the lift is already under way. The trip
    // must include it: 150 + 40 + 7 = 197, which raises 600 to 797.
    play("tap-text \"New Farm\"");
    shaft(3).deposit("7");
    play("wait 15");
    EXPECT_EQ(save("SELECT storage FROM my_mine"), "0\n0\n0\n0");
    EXPECT_EQ(elevator().amount(), "797");
}

TEST_F(MineMode, OnlyAPaidTripEndsTheCarriersStage) {
    openWith("0", "(1, 0, '0')", "(1, 0, '0')", "(1, -1)");
    Worker& carrier = *storage().workers().at(0);
    tap(carrier);
    // The elevator is empty, so the carrier comes back with nothing: no coins, and the machine's
    // stage stays at -1.
    play("wait 10");
    EXPECT_THAT(takeSounds(), ElementsAre("tap-ship.mp3"));
    EXPECT_EQ(save("SELECT managerid FROM my_storage"), "-1");

    // A carrier takes 1000 at level 1, so 1500 stay behind. This trip pays and moves the stage to
    // 0.
    elevator().deposit("2500");
    tap(carrier);
    play("wait 10");
    EXPECT_EQ(coins(), "1000");
    EXPECT_EQ(save("SELECT storage FROM my_elevator"), "1500");
    EXPECT_EQ(save("SELECT managerid FROM my_storage"), "0");

    // The pointer has moved on to the shaft's level button, just below the carrier, who must not cover it.
    const std::vector<ShownNode> shown = shownNodes(panel(), panel().boundingBox());
    // The nodes come in drawing order, so the last one is drawn over all the others.
    ASSERT_TRUE(shown.back().sprite);
    EXPECT_THAT(shown.back().sprite->image(), HasSubstr("btn-down.png"));
    EXPECT_FLOAT_EQ(shown.back().box.centre().x, shaft().levelMenu().worldPosition().x);
}

TEST_F(MineMode, ManagersMoveOreToCoinsWithoutMakingOrLosingAny) {
    openWith("0", "(5, 0, '4000'), (1, 0, '2500'), (1, 0, '1234')", "(5, 1, '3000')", "(25, 1)");
    // Counts ore in every place it can be, including loads on the way. The shafts have no manager,
    // so nothing new is mined and the sum stays at 4000 + 2500 + 1234 + 3000 = 10734.
    const auto allOre = [] {
        int sum = std::stoi(coins()) + std::stoi(elevator().amount()) + std::stoi(lift().carried());
        for (Mine* mine : panel().mines()) sum += std::stoi(mine->amount());
        for (Worker* carrier : storage().workers()) sum += std::stoi(carrier->carried());
        return sum;
    };
    // The save counts a load where it was taken until it has arrived.
    const auto allSavedOre = [this] {
        return std::stoi(save(R"(SELECT (SELECT sum(storage) FROM my_mine) + (SELECT storage FROM my_elevator)
                                         + (SELECT amount FROM resources WHERE resid=1))"));
    };
    // Checks after each quarter second for 70 seconds, so a load counted twice or dropped in the
    // middle of a trip is caught at that step and not only at the end.
    for (int step = 0; step < 280; ++step) {
        play("wait 0.25");
        ASSERT_EQ(allOre(), 10734) << step;
        ASSERT_EQ(allSavedOre(), 10734) << step;
    }
    EXPECT_EQ(coins(), "10734");
}

TEST_F(MineMode, AWorkerTappedDuringTheStaggeredStartMakesOneTripAtATime) {
    openWith("0", "(10, 0, '0')", "(1, 0, '0')", "(25, 0)");
    for (CrewedMachine* machine : std::initializer_list<CrewedMachine*>{&shaft(), &storage()}) {
        // Tapping the machine's button puts a manager in charge, which starts the crew one after
        // another.
        tap(childOf<Button>(*machine));
        play("wait 0.1");
        Worker& second = *machine->workers().at(1);
        EXPECT_TRUE(machine->workers().front()->isBusy());
        EXPECT_FALSE(second.isBusy());
        // The second worker is started by hand before its own turn comes. When that turn arrives,
        // it must not start a second trip on top of the running one, so a single action remains.
        tap(second);
        EXPECT_TRUE(second.isBusy());
        play("wait 0.5");
        EXPECT_EQ(second.actionCount(), 1);
    }
    // UNION ALL keeps both rows; a plain UNION would merge the two equal values into one.
    EXPECT_EQ(save("SELECT managerid FROM my_mine UNION ALL SELECT managerid FROM my_storage"), "1\n1");
}

TEST_F(MineMode, ABoostLastsHalfAMinuteAndThenRests) {
    openWith("0", "(5, 0, '0')", "(1, 1, '0')");
    Manager& manager = childOf<Manager>(elevator());
    tap(childOf<Sprite>(manager));
    EXPECT_THAT(takeSounds(), ElementsAre("tap-manager.mp3"));

    Button& boostButton = childOf<Button>(manager);
    EXPECT_FALSE(boostButton.isVisible());
    // Shown directly, so that the test can reach the button without the steps that normally reveal
    // it.
    boostButton.setVisible(true);
    // The level button lies over it.
    elevator().levelMenu().setVisible(false);
    tap(boostButton);
    EXPECT_EQ(lift().parameters().speed, "500");
    play("expect-text 00:00:29\nwait 15");
    // A tap halfway through must not prolong the boost: after 30.5 seconds in all it is over and
    // the ten minutes of rest are running.
    tap(boostButton);
    play("wait 15.5\nexpect-text 00:09:59");
    // During the rest a tap changes nothing, so the speed is back at 100.
    tap(boostButton);
    EXPECT_EQ(lift().parameters().speed, "100");

    // Passes the whole rest in one step instead of playing ten minutes.
    manager.update(600);
    play("wait 0.1");
    tap(boostButton);
    EXPECT_EQ(lift().parameters().speed, "500");
}

TEST_F(MineMode, NewFarmShowsWhetherTheNextShaftCanBeBought) {
    openWith("1500", "(5, 0, '0')");
    EXPECT_EQ(newFarmLook("1K"), std::pair(kWhite, true));

    play("tap-text \"New Farm\"");
    EXPECT_EQ(coins(), "500");
    EXPECT_EQ(newFarmLook("30K"), std::pair(kRed, false));

    // The price must be below the coins.
    for (const auto& [arriving, look] : {std::pair{"29500", std::pair(kRed, false)}, {"1", {kWhite, true}}}) {
        Resources::sharedManager()->addResource(Resources::kCoins, arriving, Resources::ADDITION, true);
        play("wait 0.05");
        EXPECT_EQ(newFarmLook("30K"), look) << coins();
    }
}

TEST_F(MineMode, AnUnreadableDeepestRockEndsTheRockButNotTheMine) {
    // The picture is spoilt before the launch, so the game meets it while loading.
    writeFile(ownAsset("Images/Deepdelve/coal-mine-bg-5.jpg"), "not a picture");
    std::string shafts = "(5, 0, '0')";
    for (int shaft = 2; shaft <= 30; ++shaft) shafts += ", (5, 0, '0')";
    openWith("1" + std::string(100, '0'), shafts);
    EXPECT_THAT(errors.take(), HasSubstr("asset error: Images/Deepdelve/coal-mine-bg-5.jpg"));
    // Scrolls to the bottom, where the shaft can still be bought although the rock's picture is
    // lacking.
    play("repeat 10 wheel 270 480 -20\nwait 1\ntap-text \"New Farm\"");
    EXPECT_EQ(panel().mines().size(), 31u);
}

TEST_F(MineMode, TheRockGoesOnWithTheShafts) {
    std::string shafts = "(5, 0, '0')";
    for (int shaft = 2; shaft <= 30; ++shaft) shafts += ", (5, 0, '0')";
    openWith("1" + std::string(100, '0'), shafts);
    // Index 29 is the deepest of 30 shafts, and the purchase at the end of the round makes index
    // 30 the deepest for the next. Tapping the miner shows that a shaft this deep can still be
    // reached.
    for (std::size_t deepest : {29u, 30u}) {
        play("repeat 10 wheel 270 480 -20\nwait 3");
        Worker& miner = *shaft(deepest).workers().at(0);
        tap(miner);
        EXPECT_TRUE(miner.isBusy()) << deepest;
        play("tap-text \"New Farm\"");
        EXPECT_EQ(panel().mines().size(), deepest + 2);
    }
    EXPECT_EQ(save("SELECT count(*) FROM my_mine"), "32");
}

class MineScreens : public MineMode, public testing::WithParamInterface<Screen> {};

// Scrolls the mine through its whole range in small steps and taps every level button and "New Farm" on the way.
TEST_P(MineScreens, AButtonWhollyInViewFiresAndOneUnderTheBarOrInAnInsetDoesNot) {
    const Screen& screen = GetParam();
    useScreen(screen);
    openWith("1" + std::string(60, '0'), "(5, 1, '0'), (5, 1, '0'), (5, 1, '0'), (5, 1, '0')", "(1, 1, '0')", "(1, 1)");
    const Rect safeArea = screen.freeArea();
    ScrollView* view = scrollViewIn(panel());
    ASSERT_NE(view, nullptr);
    // One number that changes whichever button fires: a level-up adds 1, and a new shaft adds 2,
    // its level and its row.
    const auto levels = [this] {
        return save(
            "SELECT (SELECT sum(level) + count(*) FROM my_mine) + (SELECT level FROM my_elevator) + "
            "(SELECT level FROM my_storage)");
    };

    int fired = 0;
    int refused = 0;
    scrollThrough(*view, 23, [&] {
        play("wait 0.05");
        std::optional<Rect> bar;
        std::vector<std::pair<std::string, ShownNode>> buttons;
        for (const ShownNode& shown : launcher->shownNodes()) {
            if (!shown.sprite) continue;
            const std::string& image = shown.sprite->image();
            if (image.ends_with("top-bar.png")) bar = shown.box;
            if (image.ends_with("btn-level-up.png") || image.ends_with("btn-1.png")) buttons.emplace_back(image, shown);
        }
        ASSERT_TRUE(bar);
        // The area where taps must work: inside the insets and below the top bar.
        const Rect open = Rect::between(safeArea.origin, {safeArea.right(), bar->bottom()});
        for (const auto& [image, button] : buttons) {
            const Vec2 middle = button.box.centre();
            // A middle outside the frame can't be tapped at all.
            if (!Rect{{}, screen.frame}.contains(middle)) continue;
            // A button counts as hidden by its middle, where the tap lands, but as in view only if
            // its whole box is open. One cut by an edge with its middle still free is neither, and
            // is skipped.
            const bool isHidden = !open.contains(middle);
            const bool isWhollyInView = open.intersection(button.box) == button.box;
            if (!isHidden && !isWhollyInView) continue;
            const std::string before = levels();
            play("tap " + std::to_string(middle.x) + " " + std::to_string(middle.y));
            EXPECT_EQ(levels() != before, !isHidden) << image << " at " << middle.y;
            ++(isHidden ? refused : fired);
        }
    });
    // Without these minimums the test would also pass if the loop had found no buttons.
    EXPECT_GT(fired, 5);
    EXPECT_GT(refused, 2);
}

INSTANTIATE_TEST_SUITE_P(MineMode, MineScreens,
                         testing::Values(screens::kWhole540x960, screens::kHomeBar540x960, screens::kHomeBar720x1280,
                                         screens::kWhole1080x2400, screens::kHomeBar1080x2400),
                         screenName);

}  // namespace
}  // namespace test
