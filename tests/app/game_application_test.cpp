/*
 * Checks the text, time and scale helpers on their own, then what a launch and an exit do to the
 * services, the settings and the save. The helper tests need no game. The start-up tests prepare
 * settings or files first, because the launch is what reads, replaces or refuses them. Money
 * earned afterwards shows whether a working save is behind the game.
 */
#include <filesystem>

#include "app/config.h"
#include "app/objects.h"
#include "data/resources.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

using Pieces = std::vector<std::string>;

TEST(ApplicationUtilities, DeviceScaleNeedsBothBounds) {
    // Both sides must reach a step: 540x960 is as high as 640x960 but too narrow for scale 1, so
    // it gets 0.75. Only the first row names its type, and the others take theirs from it.
    for (const auto& [width, height, scale] : {std::tuple{1080.f, 1920.f, 1.5f},
                                               {1125, 2436, 1.75f},
                                               {1440, 2560, 2},
                                               {720, 1280, 1.125f},
                                               {640, 960, 1},
                                               {540, 960, 0.75f},
                                               {300, 480, 0.4f}}) {
        EXPECT_EQ(GameApplication::deviceScaleFor(width, height), scale) << width << 'x' << height;
    }
}

TEST(ApplicationUtilities, SplitAndReplaceTexts) {
    // The second argument is a set of single characters here, and an empty last piece is dropped.
    // componentsSeparatedByWord() looks for the whole word and keeps that piece, so an empty text
    // gives one piece there and none here.
    EXPECT_EQ(GameApplication::componentsSeparatedByString(",a;;b,", ",;"), (Pieces{"", "a", "", "b"}));
    EXPECT_EQ(GameApplication::componentsSeparatedByString("", ","), Pieces{});
    EXPECT_EQ(GameApplication::componentsSeparatedByString("a,b", ""), Pieces{"a,b"});
    EXPECT_EQ(GameApplication::componentsSeparatedByWord("a or b or ", " or "), (Pieces{"a", "b", ""}));
    EXPECT_EQ(GameApplication::componentsSeparatedByWord("", ","), Pieces{""});
    // Text that has been put in is not searched again, or this replacement would never end.
    EXPECT_EQ(GameApplication::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(GameApplication::replaceAll("abc", "", "x"), "abc");
    // Only ASCII letters change case, so the É stays as it is. Only the first letter of the whole
    // text is raised, not that of each word.
    EXPECT_EQ(GameApplication::capitalize("hÉLLO wORLD"), "HÉllo world");
}

TEST(ApplicationUtilities, WriteAndReadSpansOfTime) {
    // The brief form shows the two largest units: 3725 seconds are 1 hour, 2 minutes and 5
    // seconds, and the 5 are left out.
    for (const auto& [seconds, clock, full, brief] : {std::tuple{0, "00:00:00", "00:00:00:00", "0s"},
                                                      {60, "00:01:00", "00:00:01:00", "1m 0s"},
                                                      {3725, "01:02:05", "00:01:02:05", "1h 2m"},
                                                      {86399, "23:59:59", "00:23:59:59", "23h 59m"},
                                                      {864000, "240:00:00", "10:00:00:00", "10d 0h"}}) {
        EXPECT_EQ(Objects::clockTimeString(seconds), clock);
        EXPECT_EQ(Objects::fullClockTimeString(seconds), full);
        EXPECT_EQ(Objects::progressBarTimeString(seconds), brief);
    }
    // 86400 + 7200 + 180 + 4 = 93784. The unknown unit in 5x and the h without a number add
    // nothing, and the double space does no harm.
    EXPECT_EQ(Objects::getTotalTime("1d 2h  3m 4s 5x h"), 93784);
}

class StartUp : public GameTest {
protected:
    std::string saveFile() const { return options.dataFolder + "/scores.sqlite"; }
    static void earn() { Resources::sharedManager()->addResource(Resources::kMoney, "5", Resources::ADDITION, false); }
};

TEST_F(StartUp, StartsTheServicesInOrderAndResetsTheAdState) {
    storeSetting("userDomainIdKey", "0");
    storeSetting("isAdWatchCompleted", "true");
    configure("gameDataServer", "http://127.0.0.1:1/");
    launch();
    std::vector<std::string> calls = hostCalls();
    // Only the first eight calls have a fixed order here. Had there been fewer, resize() would add
    // empty texts and the comparison would fail.
    calls.resize(8);
    EXPECT_THAT(calls,
                ElementsAre("FirebaseManager.initFireAnalytics()", "KAVOGoogleAnalytics.initGoogleAnalytics()",
                            "FirebaseManager.initRemoteConfig()", "FirebaseManager.initAdmob()",
                            "TenjinManager.initTenjin()", HasSubstr("AnalyticsService"),
                            R"(FirebaseManager.logAnalyticEvent("GameApplication", "Start_Game", "label_0", 10))",
                            HasSubstr("sendGoogleAnalyticsEvent")));
    // The stored 0 has to be replaced by one of four values, and the test accepts each of them.
    EXPECT_THAT(storedSetting("userDomainIdKey"), testing::AnyOf("1", "2", "3", "4"));
    EXPECT_EQ(storedSetting("isAdWatchCompleted"), "false");
    EXPECT_EQ(save("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(application().deviceUuid, "0");
    EXPECT_EQ(application().applicationName, "Prosperon");
    EXPECT_EQ(Config::sharedManager()->gameDataBaseUrl, "http://127.0.0.1:1/prsp/");
    EXPECT_EQ(Config::sharedManager()->adUnitId(101), "");
    EXPECT_EQ(Config::sharedManager()->adUnitId(209), "0");
}

TEST_F(StartUp, ReplacesAnEmptySaveAndIgnoresTheJournalBesideIt) {
    // A log that holds a change which never reached its database.
    Database earlier;
    std::filesystem::copy_file(options.assetsFolder + "/Database/scores.sqlite", scratch.path("earlier"));
    earlier.open(scratch.path("earlier"), Database::Kind::Save);
    earlier.prepare("UPDATE resources SET amount='777'").run();
    // The other database must still be open here. SQLite folds the log into the file and deletes
    // it when the last connection closes, and there would be nothing left to copy.
    writeFile(saveFile() + "-wal", readFile(scratch.path("earlier-wal")));
    writeFile(saveFile(), "");

    launch();
    earn();
    // The log must not be replayed into the fresh save. Had its 777 come through, the 5 just
    // earned would not be the whole amount.
    EXPECT_EQ(save("SELECT amount FROM resources WHERE resid=2"), "5");
}

TEST_F(StartUp, AMissingDatabaseAssetLeavesNoSaveOrCopyThatWouldCountAsExisting) {
    std::filesystem::remove(ownAsset("Database/scores.sqlite"));
    launch();
    earn();
    EXPECT_THAT(errors.take(), testing::AllOf(HasSubstr("asset error: Database/scores.sqlite"),
                                              HasSubstr("progress cannot be saved")));
    // A file left behind here, even an empty one, could be taken for an existing save at the next
    // start.
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder + "/BinaryDatabase/scores.sqlite"));
}

TEST_F(StartUp, AnOrderlyExitFoldsTheLogIntoTheSave) {
    launch();
    earn();
    // Destroying the launcher is the orderly exit. Closing the last connection moves the log into
    // the database, so the amount is read from the save file alone.
    launcher.reset();
    EXPECT_FALSE(std::filesystem::exists(saveFile() + "-wal"));
    EXPECT_EQ(save("SELECT amount FROM resources WHERE resid=2"), "5");
}

}  // namespace
}  // namespace test
