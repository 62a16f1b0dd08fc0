// Ore that a worker hands over, and the coins of a sale, reach the save together with what the giver has left, or stay
// where the save has them, also when the save refuses the delivery.

#include <sqlite3.h>

#include "data/custom_math.h"
#include "data/resources.h"
#include "modes/mine/elevator.h"
#include "modes/mine/mine.h"
#include "modes/mine/miner_panel.h"
#include "modes/mine/storage.h"
#include "tests/durability/durability_test.h"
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

}  // namespace
}  // namespace test
