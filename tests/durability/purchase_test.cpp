// Every purchase reaches the save whole or not at all, whichever of its writes fails or is the last before a kill.

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include "app/alert_view.h"
#include "data/resources.h"
#include "engine/scene/inspection.h"
#include "modes/mine/elevator.h"
#include "modes/mine/mine.h"
#include "modes/mine/miner_panel.h"
#include "modes/mine/storage.h"
#include "modes/tycoon/prosperon_panel.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

using testing::AnyOf;
using testing::MatchesRegex;
using Purchase = std::function<void()>;

constexpr const char* kRich = "1000000000000000";

class DurabilityPurchase : public GameTest {
protected:
    DurabilityPurchase() : disk(saveFile()) { storeSetting("prosperontutorial", "5"); }

    std::string saveFile() const { return options.dataFolder + "/scores.sqlite"; }

    /// Every row that a purchase could change.
    static std::string rowsIn(const std::string& file) {
        return sql(file,
                   "SELECT resid, amount FROM resources; SELECT * FROM my_productionunit; SELECT * FROM my_mine; "
                   "SELECT * FROM my_elevator; SELECT * FROM my_storage; SELECT * FROM my_plantableobject");
    }

    /// What the player sees where, and the amounts that the mine and the aquarium do not show.
    std::string seen() {
        launcher->advance(0);
        std::ostringstream seen;
        for (const ShownNode& node : launcher->shownNodes()) {
            seen << (node.label ? node.label->text() : node.sprite->image()) << " at " << node.box.origin.x << ','
                 << node.box.origin.y << '\n';
        }
        for (const int currency : {Resources::kCoins, Resources::kMoney, Resources::kBucks}) {
            seen << Resources::sharedManager()->amountOfResource(currency) << '\n';
        }
        return seen.str();
    }

    /// A tap on the topmost label of that text, in which no time passes.
    void touch(const std::string& text) {
        std::optional<Rect> top;
        for (const ShownNode& node : launcher->shownNodes()) {
            if (node.label && node.label->text() == text && (!top || node.box.top() > top->top())) top = node.box;
        }
        ASSERT_TRUE(top) << text;
        launcher->press(top->centre());
        launcher->release(top->centre());
    }

    /// Makes the purchase once, in at most one commit, and finds that a kill before any of its writes leaves the save
    /// as it was before or as it is after it. With `failingFrom`, that write and all after it fail; then the save and
    /// the screen must be as they were. Returns whether the purchase went through.
    bool tryPurchase(const Purchase& purchase, int failingFrom = 0, int failure = SQLITE_OK) {
        const std::string rowsBefore = rowsIn(saveFile());
        const std::string seenBefore = seen();
        disk.failFrom(failingFrom, failure);
        disk.copyBeforeEachWrite();
        const int commitsBefore = application().playerDatabase.commitCount();
        purchase();
        EXPECT_LE(application().playerDatabase.commitCount() - commitsBefore, 1);
        const bool hasFailed = disk.hasFailed();
        disk.mend();

        const std::string rowsAfter = rowsIn(saveFile());
        for (const std::string& copy : disk.copies()) EXPECT_THAT(rowsIn(copy), AnyOf(rowsBefore, rowsAfter));
        if (hasFailed) {
            EXPECT_EQ(rowsAfter, rowsBefore);
            // The player is told, and once the notice is closed all is as it was.
            EXPECT_THAT(seen(), HasSubstr("Progress cannot be saved"));
            EXPECT_TRUE(onHud<AlertView>());
            launcher->press({3, 3});
            launcher->release({3, 3});
            EXPECT_EQ(seen(), seenBefore);
        } else {
            EXPECT_FALSE(disk.copies().empty());
            EXPECT_NE(rowsAfter, rowsBefore) << "the purchase went through";
        }
        return !hasFailed;
    }

    /// Makes the purchase with the Nth write or sync of the save failing, for N = 1, 2, ... until one goes through.
    void tryPurchaseUntilNothingFails(int failure, const Purchase& purchase) {
        for (int failingFrom = 1; failingFrom < 100; ++failingFrom) {
            SCOPED_TRACE("failing from write " + std::to_string(failingFrom));
            if (tryPurchase(purchase, failingFrom, failure)) return;
        }
        ADD_FAILURE() << "the purchase never went through";
    }

    void expectOneReport() {
        EXPECT_THAT(errors.take(), MatchesRegex("error: progress cannot be saved in [^\n]*scores.sqlite: [^\n]*\n"));
    }

    FaultyDisk disk;
};

TEST_F(DurabilityPurchase, TycoonBuysUpgradesAndHiresWholeOrNotAtAll) {
    save(std::string("UPDATE resources SET amount='") + kRich + "' WHERE resid=2");
    launch();
    ProductionUnit& first = *ProsperonPanel::sharedManager()->units().back();
    ProductionUnit& second = **(ProsperonPanel::sharedManager()->units().rbegin() + 1);

    for (const Purchase& purchase :
         std::vector<Purchase>{[&] { first.buyWork(); }, [&] { first.buyWork(); }, [&] { first.addManager(); }}) {
        EXPECT_TRUE(tryPurchase(purchase));
    }
    tryPurchaseUntilNothingFails(SQLITE_IOERR_WRITE, [&] { second.buyWork(); });
    tryPurchaseUntilNothingFails(SQLITE_FULL, [&] { second.buyWork(); });
    tryPurchaseUntilNothingFails(SQLITE_IOERR_WRITE, [&] { second.addManager(); });
    EXPECT_EQ(save("SELECT my_productid, level, hasmanager FROM my_productionunit"), "1001|2|1\n1002|2|1");
    expectOneReport();
}

TEST_F(DurabilityPurchase, AWriteThatFoundNoRoomIsTriedAgainAndThePurchaseLandsWhole) {
    save(std::string("UPDATE resources SET amount='") + kRich + "' WHERE resid=2");
    launch();
    ProductionUnit& unit = *ProsperonPanel::sharedManager()->units().back();
    for (int refused = 1;; ++refused) {
        SCOPED_TRACE("write " + std::to_string(refused) + " refused");
        ASSERT_LT(refused, 100);
        const std::string rowsBefore = rowsIn(saveFile());
        disk.failOnly(refused, SQLITE_FULL);
        disk.copyBeforeEachWrite();
        const int commitsBefore = application().playerDatabase.commitCount();
        unit.buyWork();
        EXPECT_EQ(application().playerDatabase.commitCount() - commitsBefore, 1);
        const bool wasRefused = disk.hasFailed();
        disk.mend();

        const std::string rowsAfter = rowsIn(saveFile());
        EXPECT_NE(rowsAfter, rowsBefore) << "the purchase went through";
        for (const std::string& copy : disk.copies()) EXPECT_THAT(rowsIn(copy), AnyOf(rowsBefore, rowsAfter));
        if (!wasRefused) {
            EXPECT_EQ(save("SELECT level FROM my_productionunit"), std::to_string(refused));
            break;
        }
    }
}

TEST_F(DurabilityPurchase, MineShaftsLevelsAndHiresWholeOrNotAtAll) {
    save(std::string("UPDATE resources SET amount='") + kRich +
         "' WHERE resid=1; INSERT INTO my_mine (level, managerid) VALUES (5, 0);"
         "INSERT INTO my_elevator (level, managerid) VALUES (1, 0); INSERT INTO my_storage (level, managerid) "
         "VALUES (1, 0)");
    launch();
    play("panel mine\nwait 0.05");
    const std::vector<Mine*>& shafts = MinerPanel::sharedManager()->mines();
    Elevator& lift = *MinerPanel::Elevators.at(0);
    Storage& storage = *MinerPanel::Storages.at(0);

    for (const Purchase& purchase :
         std::vector<Purchase>{[&] { touch("New Farm"); }, [&] { shafts.at(0)->btnLevelCallBack(nullptr); },
                               [&] { lift.btnLevelCallBack(nullptr); }, [&] { shafts.at(0)->addManager(); }}) {
        EXPECT_TRUE(tryPurchase(purchase));
    }
    tryPurchaseUntilNothingFails(SQLITE_FULL, [&] { touch("New Farm"); });
    tryPurchaseUntilNothingFails(SQLITE_IOERR_WRITE, [&] { shafts.at(1)->btnLevelCallBack(nullptr); });
    tryPurchaseUntilNothingFails(SQLITE_FULL, [&] { storage.btnLevelCallBack(nullptr); });
    tryPurchaseUntilNothingFails(SQLITE_IOERR_WRITE, [&] { lift.addManager(); });
    tryPurchaseUntilNothingFails(SQLITE_FULL, [&] { storage.addManager(); });
    EXPECT_EQ(save("SELECT level, managerid FROM my_mine"), "6|1\n2|-1\n1|-1");
    EXPECT_EQ(save("SELECT level, managerid FROM my_elevator UNION ALL SELECT level, managerid FROM my_storage"),
              "2|1\n2|1");
    expectOneReport();
}

TEST_F(DurabilityPurchase, AquariumBuysAndUpgradesWholeOrNotAtAll) {
    storeSetting("aquariumUserLevel", "12");
    save(std::string("UPDATE resources SET amount='") + kRich + "' WHERE resid=1");
    launch();
    play("panel aquarium\nwait 0.1\ntap-image btn-fishcollect.png\nwait 0.3");
    // Its texts would count as shown under the tanks.
    ProsperonPanel::sharedManager()->setVisible(false);

    EXPECT_TRUE(tryPurchase([&] { touch("Free"); }));
    EXPECT_TRUE(tryPurchase([&] { touch("Upgrade"); }));
    tryPurchaseUntilNothingFails(SQLITE_FULL, [&] { touch("Unlock"); });
    tryPurchaseUntilNothingFails(SQLITE_IOERR_WRITE, [&] { touch("Upgrade"); });
    EXPECT_EQ(save("SELECT plantableobjectid, aquarium, position, level FROM my_plantableobject"), "1|0|0|3\n2|0|1|1");
    expectOneReport();
}

TEST_F(DurabilityPurchase, AMachineWhoseRowWasNeverWrittenIsNotSoldALevel) {
    save(std::string("UPDATE resources SET amount='") + kRich + "' WHERE resid=1");
    launch();
    disk.failFrom(1, SQLITE_FULL);
    play("panel mine\nwait 0.05");
    disk.mend();
    expectOneReport();
    EXPECT_EQ(save("SELECT count(*) FROM my_elevator"), "0");

    const std::string rowsBefore = rowsIn(saveFile());
    const std::string seenBefore = seen();
    MinerPanel::Elevators.at(0)->btnLevelCallBack(nullptr);
    EXPECT_EQ(rowsIn(saveFile()), rowsBefore);
    EXPECT_EQ(seen(), seenBefore);

    // A mine with a shaft but without its lift or its storage would be a damaged save.
    // Past the alert of the refused writes.
    play("tap 3 3\ntap-text \"New Farm\"");
    EXPECT_EQ(save("SELECT count(*) FROM my_mine UNION ALL SELECT count(*) FROM my_elevator UNION ALL "
                   "SELECT count(*) FROM my_storage"),
              "1\n1\n1");
    MinerPanel::Elevators.at(0)->btnLevelCallBack(nullptr);
    EXPECT_EQ(save("SELECT level FROM my_elevator"), "2");
}

}  // namespace
}  // namespace test
