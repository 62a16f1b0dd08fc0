// Ore that a worker hands over, and the coins of a sale, reach the save together with what the giver has left, or stay
// where the save has them, also when the save refuses the delivery and a machine's whole row is written before the
// worker's next trip.

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "app/alert_view.h"
#include "data/custom_math.h"
#include "data/resources.h"
#include "modes/mine/elevator.h"
#include "modes/mine/mine.h"
#include "modes/mine/miner_panel.h"
#include "modes/mine/storage.h"
#include "tests/durability/durability_test.h"
#include "tests/support/child_process.h"
#include "tests/support/faulty_disk.h"

namespace test {
namespace {

class DurabilityDelivery : public DurabilityTest {
protected:
    DurabilityDelivery() : disk(options.dataFolder + "/scores.sqlite") {}

    /// The ore in the machines and the coins, as a relaunch would find them.
    std::string saved() {
        return save(R"(SELECT (SELECT sum(storage) FROM my_mine) + (SELECT storage FROM my_elevator)
                              + (SELECT amount FROM resources WHERE resid=1))");
    }

    /// The same in the game's memory: what the machines hold, what is carried from one to another, and the coins. A
    /// miner's load is not counted until he has brought it to his shaft.
    static std::string inPlay() {
        std::string total = Resources::sharedManager()->amountOfResource(Resources::kCoins);
        const auto add = [&](const CrewedMachine& machine, bool countsCarried) {
            total = CustomMath::addition(total, machine.amount());
            for (const Worker* worker : machine.workers()) {
                if (countsCarried) total = CustomMath::addition(total, worker->carried());
            }
        };
        for (const Mine* shaft : MinerPanel::sharedManager()->mines()) add(*shaft, false);
        for (const Elevator* elevator : MinerPanel::Elevators) add(*elevator, true);
        for (const Storage* storage : MinerPanel::Storages) {
            for (const Worker* carrier : storage->workers()) total = CustomMath::addition(total, carrier->carried());
        }
        return total;
    }

    FaultyDisk disk;
};

TEST_F(DurabilityDelivery, RefusedDeliveriesAndSalesAreTriedAgainAndNeverCountTwice) {
    // Everyone works under a manager, and the lift and the carriers make many trips a minute.
    save(R"(UPDATE resources SET amount='0' WHERE resid=1;
            INSERT INTO my_mine (level, managerid, storage) VALUES (5, 1, '1000'), (3, 1, '500'), (1, 1, '4000');
            INSERT INTO my_elevator (level, managerid, storage) VALUES (5, 1, '3000');
            INSERT INTO my_storage (level, managerid) VALUES (25, 1))");
    launch();
    play("panel mine\nwait 0.05");
    ASSERT_EQ(saved(), inPlay());

    int refusingWindows = 0;
    for (double seconds = 0; seconds < 120;) {
        const bool refuses = between(0, 1) == 0;
        if (refuses) disk.failFrom(between(1, 4), between(0, 1) ? SQLITE_FULL : SQLITE_IOERR_WRITE);
        for (int step = between(1, 20); step > 0; --step) {
            play("wait 0.1");
            seconds += 0.1;
            ASSERT_EQ(saved(), inPlay()) << "after " << seconds << " s";
        }
        if (refuses && disk.hasFailed()) ++refusingWindows;
        disk.mend();
    }
    EXPECT_GT(refusingWindows, 20);
    EXPECT_NE(Resources::sharedManager()->amountOfResource(Resources::kCoins), "0") << "ore was sold";
    EXPECT_THAT(errors.take(),
                testing::MatchesRegex("error: progress cannot be saved in [^\n]*scores.sqlite: [^\n]*\n"));

    // Once the save takes them again, the workers carry on, with what they kept.
    const std::string coins = Resources::sharedManager()->amountOfResource(Resources::kCoins);
    play("wait 10");
    EXPECT_EQ(saved(), inPlay());
    EXPECT_TRUE(CustomMath::isSmaller(coins, Resources::sharedManager()->amountOfResource(Resources::kCoins)));
}

/// Whose trip, or whose row, in the mine of one shaft.
enum class Place { Shaft, Lift, Storage };

CrewedMachine& machineAt(Place place) {
    switch (place) {
        case Place::Shaft:
            return *MinerPanel::sharedManager()->mines().front();
        case Place::Lift:
            return *MinerPanel::Elevators.front();
        case Place::Storage:
            return *MinerPanel::Storages.front();
    }
    std::abort();
}

/// The picture of the machine's worker, to tap him.
std::string figureAt(Place place) {
    return place == Place::Shaft ? "miner.png" : place == Place::Lift ? "lift.png" : "manager-2.png";
}

/// A trip that the save refuses, and then a write of a whole machine row, made while the worker still holds the load.
struct RefusedTrip {
    const char* name;
    std::string shaftOre;
    std::string liftOre;
    Place worker;
    std::string carried;
    /// A level-up, or a hire where `hires`.
    Place written;
    bool hires;
    /// After the worker's next trip, which the save takes, and the coins that it sells for.
    std::string after;
    int sold;

    /// As "shaft|lift".
    std::string before() const { return shaftOre + '|' + liftOre; }
    friend void PrintTo(const RefusedTrip& trip, std::ostream* out) { *out << trip.name; }
};

class DurabilityRefusedTrip : public DurabilityDelivery, public testing::WithParamInterface<RefusedTrip> {
protected:
    static std::string oreIn(const std::string& file) {
        return sql(file, "SELECT (SELECT storage FROM my_mine) || '|' || (SELECT storage FROM my_elevator)");
    }
    static std::string coinsIn(const std::string& file) {
        return sql(file, "SELECT amount FROM resources WHERE resid=1");
    }
    std::string saveFile() const { return options.dataFolder + "/scores.sqlite"; }

    static Worker& workerOf(Place place) { return *machineAt(place).workers().front(); }
    static std::string coins() { return Resources::sharedManager()->amountOfResource(Resources::kCoins); }

    void awaitTrip(Place place) {
        play("wait 0.1");
        for (int step = 0; step < 100 && workerOf(place).isBusy(); ++step) play("wait 0.5");
        ASSERT_FALSE(workerOf(place).isBusy());
    }
    /// The player is told at the start of the next frame, and a tap beside the alert closes it.
    void dismissAlert() {
        launcher->advance(0);
        EXPECT_TRUE(onHud<AlertView>());
        play("tap 3 3");
        EXPECT_FALSE(onHud<AlertView>());
    }

    void writeRow() {
        CrewedMachine& machine = machineAt(GetParam().written);
        GetParam().hires ? machine.addManager() : machine.btnLevelCallBack(nullptr);
    }

    /// Launches the game again on a copy of the save, has the worker make his trip there, and gives the ore and the
    /// coins that it saved then.
    std::pair<std::string, std::string> relaunchAndTrip() const {
        const TemporaryFolder data;
        for (const char* name : {"scores.sqlite", "settings.sqlite"}) {
            for (const std::string suffix : {"", "-wal"}) {
                const std::string file = options.dataFolder + '/' + name + suffix;
                if (std::filesystem::exists(file)) std::filesystem::copy(file, data.path(name + suffix));
            }
        }
        ChildProcess game(gameCommand({"--script", "-", "--seed", "1", "--data-dir", data.path()}));
        for (const std::string& step : std::vector<std::string>{
                 "panel mine", "wait 0.1", "tap-image " + figureAt(GetParam().worker), "wait 30"}) {
            EXPECT_TRUE(game.step(step)) << step;
        }
        EXPECT_EQ(game.finish().errors, "");
        return {oreIn(data.path("scores.sqlite")), coinsIn(data.path("scores.sqlite"))};
    }
};

TEST_P(DurabilityRefusedTrip, AWholeRowWrittenMeanwhileSavesTheOreWhereTheSaveHasIt) {
    const RefusedTrip& trip = GetParam();
    storeSetting("prosperontutorial", "5");
    save("UPDATE resources SET amount='1000000' WHERE resid=1");
    save("INSERT INTO my_mine (level, managerid, storage) VALUES (1, 0, '" + trip.shaftOre + "')");
    save("INSERT INTO my_elevator (level, managerid, storage) VALUES (1, 0, '" + trip.liftOre + "')");
    save("INSERT INTO my_storage (level, managerid) VALUES (1, 0)");
    launch();
    play("panel mine\nwait 0.1");

    disk.failFrom(1, SQLITE_FULL);
    workerOf(trip.worker).Work();
    awaitTrip(trip.worker);
    ASSERT_TRUE(disk.hasFailed());
    disk.mend();
    dismissAlert();
    EXPECT_EQ(workerOf(trip.worker).carried(), trip.carried);
    EXPECT_EQ(oreIn(saveFile()), trip.before());
    EXPECT_EQ(coinsIn(saveFile()), "1000000");

    // The write of the row is refused once more, as on a disk still full, and then taken; a kill at any of its writes
    // finds the ore where it was.
    disk.failFrom(1, SQLITE_IOERR_WRITE);
    writeRow();
    ASSERT_TRUE(disk.hasFailed());
    disk.mend();
    dismissAlert();
    disk.copyBeforeEachWrite();
    writeRow();
    disk.mend();
    ASSERT_FALSE(disk.copies().empty());
    for (const std::string& copy : disk.copies()) EXPECT_EQ(oreIn(copy), trip.before());
    EXPECT_EQ(oreIn(saveFile()), trip.before());
    EXPECT_EQ(saved(), inPlay());
    const std::string coinsAfterWrite = coinsIn(saveFile());
    EXPECT_EQ(coins(), coinsAfterWrite);
    const std::string coinsAfterTrip = CustomMath::addition(coinsAfterWrite, std::to_string(trip.sold));

    // The worker, on the next launch with nothing, and here with what he kept, brings the ore to the same place.
    EXPECT_EQ(relaunchAndTrip(), std::pair(trip.after, coinsAfterTrip));
    disk.copyBeforeEachWrite();
    workerOf(trip.worker).Work();
    awaitTrip(trip.worker);
    disk.mend();
    for (const std::string& copy : disk.copies()) {
        EXPECT_THAT(std::pair(oreIn(copy), coinsIn(copy)),
                    testing::AnyOf(std::pair(trip.before(), coinsAfterWrite), std::pair(trip.after, coinsAfterTrip)));
    }
    EXPECT_EQ(std::pair(oreIn(saveFile()), coinsIn(saveFile())), std::pair(trip.after, coinsAfterTrip));
    EXPECT_EQ(saved(), inPlay());
    EXPECT_THAT(errors.take(),
                testing::MatchesRegex("error: progress cannot be saved in [^\n]*scores.sqlite: [^\n]*\n"));
}

// A miner carries 20 at level 1 and 22 at level 2, a lift 600 and then 798, a carrier 1000. The lift that rises a level
// fills up with 198 more from the shaft's 400.
INSTANTIATE_TEST_SUITE_P(
    Durability, DurabilityRefusedTrip,
    testing::Values(
        RefusedTrip{"MinerThenShaftLevelUp", "1000", "0", Place::Shaft, "20", Place::Shaft, false, "1022|0", 0},
        RefusedTrip{"LiftThenLiftLevelUp", "1000", "1000", Place::Lift, "600", Place::Lift, false, "202|1798", 0},
        RefusedTrip{"LiftThenShaftLevelUp", "1000", "1000", Place::Lift, "600", Place::Shaft, false, "400|1600", 0},
        RefusedTrip{"SaleThenLiftHire", "0", "1000", Place::Storage, "1000", Place::Lift, true, "0|0", 1000}),
    [](const auto& trip) { return std::string(trip.param.name); });

}  // namespace
}  // namespace test
