// The real program, killed at any moment or started on a save that it cannot use.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "data/custom_math.h"
#include "modes/tycoon/tycoon_rules.h"
#include "tests/durability/durability_test.h"
#include "tests/support/child_process.h"
#include "tests/support/small_disk.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using testing::MatchesRegex;

constexpr std::size_t kPageBytes = 4096;
/// Writes to the save in every mode that has rows in it, and to the settings.
const std::string kEarningScript = "wait 1\npanel mine\npanel aquarium\nwait 2.5\n";
const std::string kCannotSave = "error: progress cannot be saved[^\n]*";
/// Without its capabilities, even the superuser is bound by a file's mode.
const Words kUnprivileged = geteuid() == 0 ? Words{"setpriv", "--bounding-set=-all", "--inh-caps=-all"} : Words{};
/// The tycoon with the first business that the rich player does not own yet, named as the shipped catalogue names it,
/// and not as an old copy does.
const std::string kShowsShippedCatalogue =
    "wait 1\nexpect-text \"Flower Shop\"\nexpect-no-text \"Old Stall\"\n" + kEarningScript;
/// Where the copy of a shipped database could not be made.
std::string readInPlace(const std::string& asset) {
    return "error: [^\n]*BinaryDatabase/" + asset + "[^\n]*reads Database/" + asset + " where it ships\n";
}

class DurabilitySave : public DurabilityTest {
protected:
    std::string file(const std::string& name = "scores.sqlite") const { return options.dataFolder + '/' + name; }

    /// `wrapper` is a program that runs the game under some restriction.
    Words command(Words wrapper = {}) const {
        const Words game = gameCommand({"--script", "-", "--seed", "1", "--data-dir", options.dataFolder});
        wrapper.insert(wrapper.end(), game.begin(), game.end());
        return wrapper;
    }

    /// Gives standard error.
    std::string playToTheEnd(const Words& wrapper = {}) const {
        ChildProcess game(command(wrapper));
        game.send(kEarningScript);
        const auto outcome = game.finish();
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        return outcome.errors;
    }

    /// Asks a copy, so that recovering from the log is left to the game.
    std::string peek(const std::string& database, const std::string& query) const {
        const TemporaryFolder copy;
        fs::copy(options.dataFolder, copy.path());
        return sql(copy.path(database), query);
    }

    std::string money() const { return peek("scores.sqlite", "SELECT amount FROM resources WHERE resid=2"); }

    /// The copies of the shipped databases that the game made, by name, with their contents.
    std::map<std::string, std::string> shippedCopies() const {
        std::map<std::string, std::string> copies;
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(file("BinaryDatabase"), none)) {
            copies[entry.path().filename().string()] = readFile(entry.path().string());
        }
        return copies;
    }

    void expectSoundDatabases() const {
        for (const char* database : {"scores.sqlite", "settings.sqlite"}) {
            EXPECT_EQ(peek(database, "PRAGMA integrity_check"), "ok") << database;
        }
    }

    void expectSavingWorks(const Words& wrapper = {}) const {
        const std::string before = money();
        EXPECT_EQ(playToTheEnd(wrapper), "");
        EXPECT_NE(money(), before);
        expectSoundDatabases();
    }

    void expectRefusedAndKept(const std::string& reason, const Words& wrapper = {}) const {
        const std::string before = readFile(file());
        EXPECT_THAT(playToTheEnd(wrapper), MatchesRegex(kCannotSave + "scores.sqlite: [^\n]*" + reason + "[^\n]*\n"));
        EXPECT_TRUE(readFile(file()) == before);
    }

    /// Puts `contents` in place of the save and its log.
    void replaceSave(const std::string& contents) const {
        Database::removeJournals(file());
        writeFile(file(), contents);
    }

    void sleepAMoment() { std::this_thread::sleep_for(std::chrono::microseconds(between(0, 2000))); }
};

TEST_F(DurabilitySave, AFirstLaunchThatIsKilledLeavesNothingInTheWayOfTheNext) {
    const auto entryCount = [this] {
        std::error_code ignored;
        return std::distance(fs::directory_iterator(options.dataFolder, ignored), {});
    };
    // The folder's growth tells how far start-up has come, however slow the machine is.
    for (const int entries : {2, 4, 6, 7, 8}) {
        SCOPED_TRACE(entries);
        fs::remove_all(options.dataFolder);
        ChildProcess game(command());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (entryCount() < entries) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        sleepAMoment();
        EXPECT_EQ(game.kill().errors, "");

        EXPECT_EQ(playToTheEnd(), "");
        expectSoundDatabases();
        EXPECT_EQ(peek("scores.sqlite", "SELECT amount FROM resources WHERE resid=1"), "25");
    }
}

TEST_F(DurabilitySave, EveryAnsweredStepOutlastsAKill) {
    // A tap on this fish pays three coins to the save and three points to the settings.
    constexpr int kIncome = 3;
    storeSetting("aquariumUserLevel", "30");
    storeSetting("aquariumUserLevelExp", "0");
    save("UPDATE resources SET amount='0'; INSERT INTO my_plantableobject DEFAULT VALUES");
    const auto paidTaps = [this] {
        const std::string coins = peek("scores.sqlite", "SELECT amount FROM resources WHERE resid=1");
        const std::string points = peek("settings.sqlite", "SELECT value FROM settings WHERE key LIKE '%LevelExp'");
        return std::array{std::stoi(coins) / kIncome, std::stoi(points) / kIncome};
    };

    for (int round = 0; round < 6; ++round) {
        const auto before = paidTaps();
        ChildProcess game(command());
        ASSERT_TRUE(game.step("panel aquarium"));
        // The game is kept some taps behind, and all of them end before the fish pays by itself.
        const std::string tap = "tap-image FishIcon/1.png";
        for (int count = 0; count < 40; ++count) game.send(tap + '\n');
        for (int count = between(1, 60); count > 0; --count) ASSERT_TRUE(game.step(tap));
        sleepAMoment();
        const auto outcome = game.kill();
        EXPECT_EQ(outcome.errors, "");

        const auto lines = GameApplication::componentsSeparatedByString(outcome.output, "\n");
        const auto answeredTaps = std::ranges::count(lines, "@ok") - 1;
        const auto after = paidTaps();
        for (const int paid : {after[0] - before[0], after[1] - before[1]}) {
            EXPECT_THAT(paid, testing::AnyOf(answeredTaps, answeredTaps + 1));
        }
        expectSoundDatabases();
    }
}

TEST_F(DurabilitySave, OreOnItsWayOutlastsAQuitAndAKill) {
    // Only the first shaft has a miner at work, and he adds loads of 20. The lift fills up from all three shafts on its
    // first trip, while the first carrier sells what the tower holds.
    constexpr int kMinerLoad = 20;
    save(R"(PRAGMA journal_mode=WAL;
            UPDATE resources SET amount='0' WHERE resid=1;
            INSERT INTO my_mine (level, managerid, storage) VALUES (1, 1, '1000'), (1, 0, '500'), (1, 0, '4000');
            INSERT INTO my_elevator (level, managerid, storage) VALUES (5, 1, '3000');
            INSERT INTO my_storage (level, managerid) VALUES (25, 1))");
    const std::string loaded = readFile(file());
    const auto coinsAndOre = [this] {
        return std::stoi(peek("scores.sqlite", R"(SELECT (SELECT sum(storage) FROM my_mine)
                                                         + (SELECT storage FROM my_elevator)
                                                         + (SELECT amount FROM resources WHERE resid=1))"));
    };
    const int before = coinsAndOre();

    for (int round = 0; round < 12; ++round) {
        const bool quits = round % 2 == 0;
        const double seconds = between(1, 20 * 60) / 60.0;
        SCOPED_TRACE((quits ? "quit after " : "killed after ") + std::to_string(seconds) + " s");
        replaceSave(loaded);
        ChildProcess game(command());
        ASSERT_TRUE(game.step("panel mine"));
        ASSERT_TRUE(game.step("wait " + std::to_string(seconds)));
        const auto outcome = quits ? (game.send("quit\n"), game.finish()) : game.kill();
        EXPECT_EQ(outcome.errors, "");

        const int dug = coinsAndOre() - before;
        EXPECT_GE(dug, 0);
        EXPECT_EQ(dug % kMinerLoad, 0);
        expectSoundDatabases();
    }
}

TEST_F(DurabilitySave, EveryUpgradeOutlastsAKillPaidAndSavedOrNeither) {
    constexpr const char* kMoney = "1000000000000";
    storeSetting("prosperontutorial", "5");
    save(std::string("UPDATE resources SET amount='") + kMoney +
         "' WHERE resid=2; INSERT INTO my_productionunit (my_productid, level) VALUES (1001, 1)");
    const auto ofJuiceBar = [this](const std::string& column) {
        return sql(options.assetsFolder + "/Database/scores-A.sqlite",
                   "SELECT " + column + " FROM productionunit_info WHERE unit_id=1001");
    };
    const std::string price = ofJuiceBar("upgrade_price * 5");
    const int percent = std::stoi(ofJuiceBar("upgrade_percent"));
    const auto moneyLeftAt = [&](int level) {
        std::string spent = "0";
        for (int bought = 1; bought < level; ++bought) {
            spent = CustomMath::addition(spent, tycoon::upgradePriceAt(price, percent, bought));
        }
        return CustomMath::subtraction(kMoney, spent);
    };

    int level = 1;
    for (int round = 0; round < 4; ++round) {
        ChildProcess game(command());
        // The game is kept some taps behind, so that the kill finds it in the middle of one.
        for (int count = 0; count < 100; ++count) game.send("tap-image buy-upgrade-button.png\n");
        for (int count = between(1, 50); count > 0; --count) ASSERT_TRUE(game.step("wait 0"));
        sleepAMoment();
        EXPECT_EQ(game.kill().errors, "");

        const int reached = std::stoi(peek("scores.sqlite", "SELECT level FROM my_productionunit"));
        EXPECT_GT(reached, level);
        level = reached;
        EXPECT_EQ(money(), moneyLeftAt(level));
    }
}

TEST_F(DurabilitySave, ADamagedFileIsReportedAndNeverWritten) {
    prepareRichPlayer();
    const std::string sound = readFile(file());
    const auto page = [this](const std::string& table) {
        return (std::stoul(save("SELECT rootpage FROM sqlite_master WHERE name='" + table + "'")) - 1) * kPageBytes;
    };
    // The last two in a page that the game reads at once, and in one that it never reads.
    for (const std::string& damaged :
         {sound.substr(0, 50), sound.substr(0, sound.size() - kPageBytes),
          std::string(sound).replace(page("my_plantableobject"), kPageBytes, randomBytes(kPageBytes)),
          std::string(sound).replace(page("product_joint"), kPageBytes, randomBytes(kPageBytes))}) {
        SCOPED_TRACE(damaged.size());
        replaceSave(damaged);
        expectRefusedAndKept("(damaged|malformed|not a database)");
    }
}

TEST_F(DurabilitySave, TheLogOfAKilledRunIsNotFoldedIntoADamagedFile) {
    prepareRichPlayer();
    ChildProcess game(command());
    ASSERT_TRUE(game.step("wait 1"));
    game.kill();
    const std::string log = readFile(file("scores.sqlite-wal"));
    writeFile(file(), randomBytes(readFile(file()).size()));
    expectRefusedAndKept("");
    EXPECT_TRUE(readFile(file("scores.sqlite-wal")) == log);
}

TEST_F(DurabilitySave, InstantMoneyIsSavedWholeWhileItsCoinsStillFly) {
    // The free business alone, with no manager, earns nothing by itself and 1.2K in the two minutes of the reward.
    constexpr int kReward = 1200;
    storeSetting("prosperontutorial", "5");
    save("INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 1, 0)");
    const auto launchAndQuit = [this] { EXPECT_EQ(ChildProcess(command()).finish().errors, ""); };
    // The coins land between 1.25 s and 1.9 s after the notice; the last round quits in the ordinary way.
    for (const std::string wait : {"0", "0.5", "1.4", "3"}) {
        SCOPED_TRACE(wait);
        const int before = std::stoi(money());
        ChildProcess game(command());
        for (const std::string& step : Words{"await-text Collect* 25", "wait 1", "tap-text Collect*",
                                             "await-text \"* Money Is Added\" 5", "wait " + wait}) {
            ASSERT_TRUE(game.step(step));
        }
        EXPECT_EQ((wait == "3" ? game.finish() : game.kill()).errors, "");
        launchAndQuit();
        EXPECT_EQ(std::stoi(money()), before + kReward);
    }
}

TEST_F(DurabilitySave, ImpossibleRowsAreReportedAndNeverWritten) {
    prepareRichPlayer();
    const std::string sound = readFile(file());
    for (const auto& [change, reason] :
         {std::pair{"UPDATE resources SET amount='12x' WHERE resid=2", "resources.amount"},
          {"UPDATE resources SET amount='007' WHERE resid=2", "resources.amount"},
          {"UPDATE resources SET c1='1000001' WHERE resid=1", "resources.c1"},
          // In the default journal mode, switching to the log alone would rewrite the header.
          {"PRAGMA journal_mode=DELETE; UPDATE my_mine SET storage='0042'", "my_mine.storage"},
          {"UPDATE my_mine SET storage='-5'", "my_mine.storage"},
          // Types other than text, which a pattern of digits cannot catch.
          {"UPDATE resources SET amount=CAST('abc' AS BLOB) WHERE resid=2", "resources.amount"},
          {"UPDATE my_mine SET storage=CAST('42' AS BLOB)", "my_mine.storage"},
          {"UPDATE my_elevator SET storage=X''", "my_elevator.storage"},
          {"UPDATE my_productionunit SET level=2147483647", "my_productionunit.level"},
          {"UPDATE my_plantableobject SET level=-3", "my_plantableobject.level"},
          {"DROP TABLE my_storage", "my_storage"},
          // Rows that the game writes before it could ever be without them.
          {"DELETE FROM resources WHERE resid=2", "resources"},
          {"DELETE FROM my_elevator", "my_elevator"},
          {"DELETE FROM my_storage", "my_storage"},
          // Levels that play never writes: a business is written once bought, and every machine starts at 1.
          {"UPDATE my_productionunit SET level=0", "my_productionunit.level"},
          {"UPDATE my_mine SET level=0", "my_mine.level"},
          {"UPDATE my_plantableobject SET level=0", "my_plantableobject.level"},
          // Beyond what any income can buy, and what would take seconds to work out at the start of the mine.
          {"UPDATE my_elevator SET level=5001", "my_elevator.level"},
          // A column of the file's own that bears the name which the check gives the values.
          {"ALTER TABLE resources ADD COLUMN value TEXT DEFAULT '1'; UPDATE resources SET amount='abc' WHERE resid=2",
           "resources.amount"},
          {"ALTER TABLE my_productionunit ADD COLUMN value INTEGER DEFAULT 1; UPDATE my_productionunit SET level='abc'",
           "my_productionunit.level"}}) {
        SCOPED_TRACE(change);
        replaceSave(sound);
        save(change);
        expectRefusedAndKept(reason);
    }
}

TEST_F(DurabilitySave, DamagedSettingsAreKeptAndProgressIsStillSaved) {
    prepareRichPlayer();
    const std::string before = money();
    const std::string damaged = readFile(file("settings.sqlite")).replace(2 * kPageBytes, 8, randomBytes(8));
    writeFile(file("settings.sqlite"), damaged);
    EXPECT_THAT(playToTheEnd(), MatchesRegex(kCannotSave + "settings.sqlite[^\n]*\n"));
    EXPECT_TRUE(readFile(file("settings.sqlite")) == damaged);
    EXPECT_NE(money(), before);
}

TEST_F(DurabilitySave, ASaveKeepsItsCatalogueWhenTheSettingsAreLost) {
    const auto launchWithSeed = [this](int seed) {
        ChildProcess game(
            gameCommand({"--script", "-", "--seed", std::to_string(seed), "--data-dir", options.dataFolder}));
        return game.finish();
    };
    const auto catalogueIs = [this](const std::string& domain) {
        return fs::exists(file("BinaryDatabase/scores-" + domain + ".sqlite"));
    };
    for (const auto& [id, domain, other] : {std::tuple{"3", "A", "B"}, {"2", "B", "A"}}) {
        for (const bool isDamaged : {true, false}) {
            SCOPED_TRACE(std::string(domain) + (isDamaged ? " damaged" : " removed"));
            fs::remove_all(options.dataFolder);
            fs::create_directory(options.dataFolder);
            storeSetting("userDomainIdKey", id);
            EXPECT_EQ(launchWithSeed(1).errors, "");
            // Different seeds would draw both catalogues.
            for (int seed = 1; seed <= 6; ++seed) {
                Database::removeJournals(file("settings.sqlite"));
                if (isDamaged) {
                    writeFile(file("settings.sqlite"), randomBytes(2 * kPageBytes));
                } else {
                    fs::remove(file("settings.sqlite"));
                }
                const auto outcome = launchWithSeed(seed);
                EXPECT_THAT(outcome.errors, MatchesRegex(isDamaged ? kCannotSave + "settings.sqlite[^\n]*\n" : ""));
                ASSERT_TRUE(catalogueIs(domain));
                EXPECT_FALSE(catalogueIs(other)) << seed;
            }
        }
    }
}

TEST_F(DurabilitySave, AReadOnlySaveIsReportedAndWorksAgainOnceItIsWritable) {
    prepareRichPlayer();
    fs::permissions(file(), fs::perms::owner_read);
    expectRefusedAndKept("read-only", kUnprivileged);
    fs::permissions(file(), fs::perms::owner_write, fs::perm_options::add);
    expectSavingWorks(kUnprivileged);
}

TEST_F(DurabilitySave, OnANearlyFullDiskTheShippedCatalogueIsPlayedWhereItsCopyWouldNotFit) {
    constexpr std::size_t kKilobyte = 1024;
    SmallDisk disk(8 * 1024 * kKilobyte);
    if (!disk.isMounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
    options.dataFolder = disk.path("data");
    struct Case {
        const char* copies;
        const char* domainId;
        std::size_t room;
        std::string errors;
    };
    const std::string both = readInPlace("scores-A.sqlite") + readInPlace("scores.sqlite");
    for (const auto& [copies, domainId, room, errors] :
         {Case{"none yet", "1", 16 * kKilobyte, both},
          {"the other domain's alone", "2", 16 * kKilobyte, readInPlace("scores-B.sqlite")},
          // Both copies would fit, but leave the save too little.
          {"none yet", "1", 400 * kKilobyte, both}}) {
        SCOPED_TRACE(std::string(copies) + " with " + std::to_string(room / kKilobyte) + " KB");
        disk.empty();
        fs::remove_all(options.dataFolder);
        fs::create_directory(options.dataFolder);
        prepareRichPlayer();
        storeSetting("userDomainIdKey", "1");
        EXPECT_EQ(playToTheEnd(), "");
        if (std::string(copies) == "none yet") fs::remove_all(file("BinaryDatabase"));
        storeSetting("userDomainIdKey", domainId);
        const std::string before = money();
        const auto copiesBefore = shippedCopies();

        disk.leaveRoom(room);
        ChildProcess game(command());
        game.send(kShowsShippedCatalogue);
        const auto outcome = game.finish();
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.errors, MatchesRegex(errors));
        EXPECT_NE(money(), before);
        expectSoundDatabases();
        EXPECT_TRUE(shippedCopies() == copiesBefore) << "neither an empty copy nor one that takes the save's room";

        // With room again, the copies are made.
        disk.empty();
        EXPECT_EQ(playToTheEnd(), "");
        const std::string catalogue = std::string("scores-") + (std::string(domainId) == "1" ? "A" : "B") + ".sqlite";
        for (const std::string& name : {catalogue, std::string("scores.sqlite")}) {
            EXPECT_TRUE(shippedCopies()[name] == readFile(options.assetsFolder + "/Database/" + name)) << name;
        }
    }
}

TEST_F(DurabilitySave, ACatalogueFolderThatMayNotBeWrittenIsReadWhereItShips) {
    const std::string copies = file("BinaryDatabase");
    const std::string oldCatalogue = copies + "/scores-A.sqlite";
    struct Case {
        const char* folder;
        fs::perms mode;
        bool isSaveReadOnly;
        std::string errors;
    };
    const fs::perms readable = fs::perms::owner_read | fs::perms::owner_exec;
    for (const auto& [folder, mode, isSaveReadOnly, errors] :
         {Case{"read-only", readable, false, readInPlace("scores-A.sqlite")},
          {"shut", fs::perms::none, false, readInPlace("scores-A.sqlite") + readInPlace("scores.sqlite")},
          {"read-only, and so is the save", readable, true,
           readInPlace("scores-A.sqlite") + kCannotSave + "scores.sqlite: [^\n]*read-only\n"}}) {
        SCOPED_TRACE(folder);
        fs::remove_all(options.dataFolder);
        fs::create_directory(options.dataFolder);
        prepareRichPlayer();
        EXPECT_EQ(playToTheEnd(), "");
        // As an earlier version of the game left it.
        sql(oldCatalogue, "UPDATE productionunit_info SET unit_name='Old Stall', buy_price='7' WHERE product_id=3");
        const auto copiesBefore = shippedCopies();
        const std::string before = money();
        if (isSaveReadOnly) fs::permissions(file(), fs::perms::owner_read);
        fs::permissions(copies, mode);

        ChildProcess game(command(kUnprivileged));
        game.send(kShowsShippedCatalogue);
        const auto outcome = game.finish();
        fs::permissions(copies, fs::perms::owner_all);
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.errors, MatchesRegex(errors));
        EXPECT_EQ(money() == before, isSaveReadOnly);
        EXPECT_TRUE(shippedCopies() == copiesBefore);
    }
}

TEST_F(DurabilitySave, AFullDiskIsReportedAndCostsNoEarlierProgress) {
    const auto playWithRoomFor = [this](int kilobytes) {
        SCOPED_TRACE(kilobytes);
        EXPECT_THAT(playToTheEnd({"prlimit", "--fsize=" + std::to_string(kilobytes * 1024)}),
                    testing::ContainsRegex(kCannotSave + "scores.sqlite"));
    };
    // Too little for a new save.
    playWithRoomFor(16);
    EXPECT_FALSE(fs::exists(file()));

    prepareRichPlayer();
    expectSavingWorks();
    // Too little to open the save, and then enough for its first few writes.
    for (const int kilobytes : {16, 40}) {
        const std::string before = money();
        playWithRoomFor(kilobytes);
        EXPECT_GE(money(), before);
    }
    expectSavingWorks();
    EXPECT_EQ(save("SELECT level FROM my_productionunit"), "98\n9");
}

TEST_F(DurabilitySave, LaunchedOnAFullDiskTheGameShowsTheProgressAndSavesItOnceThereIsRoom) {
    SmallDisk disk(8 * 1024 * 1024);
    if (!disk.isMounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
    options.dataFolder = disk.path("data");
    fs::create_directory(options.dataFolder);
    prepareRichPlayer();
    expectSavingWorks();
    const std::string before = money();

    // Not even the index beside the log fits.
    disk.leaveRoom(0);
    ChildProcess game(command());
    // The player's 10^30, not the $0 of a new game.
    EXPECT_TRUE(game.step("expect-text $1f"));
    EXPECT_TRUE(game.step("wait 2"));
    disk.empty();
    game.send(kEarningScript);
    const auto outcome = game.finish();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, MatchesRegex("(" + kCannotSave + "\n)+"));
    EXPECT_TRUE(CustomMath::isSmaller(before, money())) << "saved again";
    expectSoundDatabases();
}

TEST_F(DurabilitySave, AFirstLaunchOnAFullDiskTellsItAndSavesTheSettingsOnceThereIsRoom) {
    SmallDisk disk(8 * 1024 * 1024);
    if (!disk.isMounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
    options.dataFolder = disk.path("data");
    fs::create_directory(options.dataFolder);
    disk.leaveRoom(0);
    ChildProcess game(command());
    // The settings' trouble ends with the disk's; the save, which could not even be made, waits for the next launch.
    for (const std::string& alert : {std::string("The disk is full. Free some space on it, and the game saves again."),
                                     "No save could be made in " + options.dataFolder + ". Free some space there*"}) {
        EXPECT_TRUE(game.step("expect-text \"" + alert + "\""));
        EXPECT_TRUE(game.step("tap 3 3"));
        EXPECT_TRUE(game.step("wait 0.5"));
    }
    disk.empty();
    game.send("panel village\ntap-text +1\nwait 0.3\n");
    const auto outcome = game.finish();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, testing::ContainsRegex(kCannotSave + "settings.sqlite: database or disk is full\n"));
    EXPECT_EQ(peek("settings.sqlite",
                   "SELECT value FROM settings WHERE key IN ('numberOfSessionPlayed', 'UserLevel')"
                   " ORDER BY key"),
              "1\n1");

    // The next launch, with room, goes on from those settings and makes the save.
    EXPECT_EQ(playToTheEnd(), "");
    EXPECT_EQ(peek("settings.sqlite", "SELECT value FROM settings WHERE key='numberOfSessionPlayed'"), "2");
    EXPECT_EQ(peek("scores.sqlite", "SELECT amount FROM resources WHERE resid=1"), "25");
    expectSoundDatabases();
}

TEST_F(DurabilitySave, OnANearlyFullDiskWhatTwoMinutesEarnIsSaved) {
    constexpr std::size_t kKilobyte = 1024;
    // What ten managed businesses at level 1000 earn in two minutes, as it reaches the save, on a disk that has
    // `room` left at launch, after a first launch with room to spare; or with that room kept.
    const auto savedEarnings = [this](std::optional<std::size_t> room) -> std::optional<long double> {
        SmallDisk disk(8 * 1024 * kKilobyte);
        if (!disk.isMounted()) return std::nullopt;
        options.dataFolder = disk.path("data");
        fs::create_directory(options.dataFolder);
        storeSetting("userDomainIdKey", "1");
        storeSetting("prosperontutorial", "5");
        save(R"(WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9)
                INSERT INTO my_productionunit (my_productid, level, hasmanager) SELECT 1001 + i, 1000, 1 FROM n)");
        EXPECT_EQ(playToTheEnd(), "");
        const std::string before = money();
        if (room) disk.leaveRoom(*room);
        ChildProcess game(command());
        game.send("wait 120\nquit\n");
        const auto outcome = game.finish();
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.errors, "");
        // Nothing is left beside the files of the game.
        for (const char* suffix : {"-wal", "-shm"}) {
            EXPECT_FALSE(fs::exists(file("scores.sqlite") + suffix) || fs::exists(file("settings.sqlite") + suffix));
        }
        return std::stold(money()) - std::stold(before);
    };
    const auto earned = savedEarnings(std::nullopt);
    if (!earned) GTEST_SKIP() << "no disk of its own can be mounted here";
    ASSERT_GT(*earned, 0);
    for (const std::size_t room : {32 * kKilobyte, 64 * kKilobyte, 96 * kKilobyte}) {
        SCOPED_TRACE(room);
        EXPECT_GE(savedEarnings(room).value_or(0), 0.99L * *earned);
    }
}

}  // namespace
}  // namespace test
