/*
 * Checks the database records against real SQLite files: their column lists, the rows they write
 * to the player's save, and what their lookups return. Tests that need special rows put them into
 * the save or the test's own copy of the catalogue before launch(), then call the records
 * directly. Results are read back with SQL or through another lookup, so a write that changed only
 * the object in memory would show. The shaft price test needs no game and runs without the
 * fixture.
 */
#include "data/db_achivement_info.h"
#include "data/db_fish_info.h"
#include "data/db_my_elevator.h"
#include "data/db_my_manager.h"
#include "data/db_my_mine.h"
#include "data/db_my_production_unit.h"
#include "data/db_my_storage.h"
#include "data/db_plant_able_object.h"
#include "data/db_product_info.h"
#include "data/db_production_unit_info.h"
#include "data/db_shaft_info.h"
#include "data/db_zan_user_product.h"
#include "data/resources.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

class Records : public GameTest {
protected:
    /// Columns are read by position, so a record's list must match its table's.
    template <class Row>
    void expectColumnsMatch(const std::string& file) {
        std::string names;
        for (const std::string& name : columns::namesOf<Row>(columns::Key::Included)) names += name + '\n';
        const std::string query = std::string("SELECT name FROM pragma_table_info('") + Row::kTable + "')";
        // The query's rows come back without a final newline, so one is added to let a list that
        // covers the whole table match. Ending every name with a newline also keeps "c1" from
        // passing for "c10". Further columns at the end of the table are allowed.
        EXPECT_THAT(sql(options.assetsFolder + "/Database/" + file, query) + '\n', testing::StartsWith(names));
    }
};

TEST_F(Records, ListTheColumnsOfTheShippedTables) {
    expectColumnsMatch<DBMyProductionUnit>("scores.sqlite");
    expectColumnsMatch<DBMyMine>("scores.sqlite");
    expectColumnsMatch<DBMyElevator>("scores.sqlite");
    expectColumnsMatch<DBMyStorage>("scores.sqlite");
    expectColumnsMatch<DBMyManager>("scores.sqlite");
    expectColumnsMatch<DBPlantAbleObject>("scores.sqlite");
    // The lookup test below edits scores-A.sqlite, while the columns are compared in
    // scores-B.sqlite; both must keep the order of the records.
    expectColumnsMatch<DBProductionUnitInfo>("scores-B.sqlite");
    expectColumnsMatch<DBAchivementInfo>("scores-B.sqlite");
    expectColumnsMatch<DBShaftInfo>("scores-B.sqlite");
    expectColumnsMatch<DBFishInfo>("scores-B.sqlite");
    expectColumnsMatch<DBProductInfo>("scores-B.sqlite");
    expectColumnsMatch<DBZanUserProduct>("scores-B.sqlite");
}

TEST_F(Records, APlayerRowIsInsertedUpdatedReadAndDeleted) {
    save(
        "INSERT INTO my_mine (my_mineid, storage, c9) VALUES (7, NULL, 'kept');"
        "INSERT INTO my_elevator DEFAULT VALUES; INSERT INTO my_storage DEFAULT VALUES");
    launch();
    EXPECT_EQ(DBMyMine::create(7).storage, "");
    // An id without a row gives a record whose key is 0, not an error.
    EXPECT_EQ(DBMyMine::create(3).my_mineid, 0);
    DBMyMine::create(7).updateDatabase();

    DBMyMine shaft = DBMyMine::create();
    shaft.storage = "it's 5";
    // Nothing has been inserted yet, so this must neither add a row nor touch row 7.
    shaft.updateDatabase();
    shaft.insertIntoDatabase();
    // The insert has left the new key, 8, in the record, so this level reaches that row alone and
    // row 7 stays at level 1.
    shaft.level = 4;
    shaft.updateDatabase();
    EXPECT_EQ(save("SELECT my_mineid, level, storage, c9 FROM my_mine"), "7|1||kept\n8|4|it's 5|0");

    DBMyMine::deleteDatabase(7);
    ASSERT_EQ(DBMyMine::allMyMine().size(), 1u);
    EXPECT_EQ(DBMyMine::allMyMine().front().level, 4);
    DBMyMine::deleteAllDatabase();
    EXPECT_THAT(DBMyMine::allMyMine(), IsEmpty());
}

TEST_F(Records, ResourcesAreSavedAtOnceAndAnUnknownOneIsZero) {
    launch();
    Resources& resources = *Resources::sharedManager();
    // The amounts build on one another: 30, then 20 as the unsigned difference between 30 and 50,
    // then 60, which the last operation leaves as it is.
    for (const auto& [operation, value, amount] : {std::tuple{Resources::ADDITION, "30", "30"},
                                                   {Resources::SUBTRACTION, "50", "20"},
                                                   {Resources::MULTIPLICATION, "3", "60"},
                                                   {Resources::ARITHMETIC_OPERATION{3}, "1", "60"}}) {
        resources.addResource(Resources::kBucks, value, operation, true);
        EXPECT_EQ(save("SELECT amount FROM resources WHERE resid=3"), amount);
    }
    // Adding to a resource that has no row is dropped: the amount stays 0 instead of becoming 5.
    resources.addResource(9, "5", Resources::ADDITION, false);
    EXPECT_EQ(resources.amountOfResource(9), "0");
    EXPECT_EQ(resources.getResourceInfo(9).csvOfMyValues(), "0,0,0,0,0,0,0,0,0,0,0");

    DBResourceInfo copy = resources.getResourceInfo(Resources::kBucks);
    // The plain insert ignores the copied resid 3 and takes the next free key, 4, while the one
    // with the key writes 20 as given. The delete goes by its argument, not by the copy's own
    // resid.
    copy.insertIntoDatabase(application().playerDatabase);
    copy.resid = 20;
    copy.insertIntoDatabaseWithPk(application().playerDatabase);
    copy.deleteDatabase(3, application().playerDatabase);
    EXPECT_EQ(save("SELECT resid FROM resources WHERE res_name='bucks'"), "4\n20");
}

TEST_F(Records, CatalogueLookupsFilterAndFallBackToDefaults) {
    sql(ownAsset("Database/scores-A.sqlite"),
        "DELETE FROM product_info; INSERT INTO product_info (productid, categoryid, level, element, star, rarity) "
        "VALUES "
        "(1, 2, 5, 1, 1, 4), (2, 2, 3, 0, 0, 4), (3, 1, 1, 1, 1, 4), (4, 2, 1, 1, 2, 0);"
        "UPDATE shaft_info SET working_speed=100, worker_storage=100");
    launch();
    using Products = DBProductInfo;
    // Product 3 is of category 1 and appears in no result. The others come lowest level first: 4,
    // 2, 1. A level of 3 is an upper limit beside an element or star, but an exact match in
    // getALLProductOfLevel, and a star of 0 lets product 4 through although it has 2.
    for (const auto& [found, expected] : {std::pair{Products::getLevelALLProducts(0), "421"},
                                          {Products::getALLProductOfLevel(3), "2"},
                                          {Products::getElementaLALLProducts(1, 3), "4"},
                                          {Products::getStarLALLProducts(0, 3), "42"},
                                          {Products::getElementalWithStarALLProducts(0, 0, 0), "2"},
                                          {Products::getRarityALLProducts(4), "21"},
                                          {Products::getStarALLProducts(1), "1"}}) {
        std::string ids;
        for (const DBProductInfo& product : found) ids += std::to_string(product.productid);
        EXPECT_EQ(ids, expected);
    }
    // The row exists, but its category hides it here too, so the default record comes back.
    EXPECT_EQ(Products::getProductInfo(3).productid, 0);
    // An unknown unit gives a default record that can be dereferenced, whereas a quest without a
    // match gives a null pointer.
    EXPECT_EQ(DBProductionUnitInfo::getProductionUnitInfoById(5)->buy_price, "0");
    EXPECT_EQ(DBAchivementInfo::getForQuest(7, 20)->target_unit_id, 7);
    EXPECT_EQ(DBAchivementInfo::getForQuest(7, 26), nullptr);
    // Every row was set to 100 above, so the rest of 116 and 121 is growth up to level 3.
    EXPECT_EQ(DBShaftInfo::getWorkingSpeedAtLevel(3, 1), 116);
    EXPECT_EQ(DBShaftInfo::getWorkerStorageAtLevel(3, 1), 121);
}

// From 3 to 5 the price grows by 20 x 20, from 30000 to 12000000, and the step to 6 multiplies it
// by 200. From 6 to 11 it grows 64000000 times, which is four steps of 20 and one of 400.
TEST(ShaftPrices, GrowTwentyfoldWithAJumpAfterEveryFive) {
    for (const auto& [number, price] :
         {std::pair{0, "0"}, {1, "10"}, {3, "30000"}, {5, "12000000"}, {6, "2400000000"}, {11, "153600000000000000"}}) {
        EXPECT_EQ(DBShaftInfo::getMinePuchasePrice(number, 1), price);
    }
}

}  // namespace
}  // namespace test
