// The player hears when progress stops being saved: once for each spell of failure, and at each purchase refused.

#include <sqlite3.h>

#include <cerrno>
#include <functional>

#include "tests/support/faulty_disk.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

using testing::MatchesRegex;

class DurabilityNotice : public GameTest {
protected:
    DurabilityNotice() : disk(saveFile()) {}

    std::string saveFile() const { return options.dataFolder + "/scores.sqlite"; }

    /// That many alerts are on screen, the last saying `message`.
    void expectNotices(int count, const std::string& message = "*") {
        if (count == 0) return play("expect-no-text \"Progress cannot be saved\"");
        play("expect-text \"Progress cannot be saved\" " + std::to_string(count));
        play("expect-text \"" + message + "\"");
    }

    /// A tap beside the alert's window closes it.
    void dismiss() { play("tap 3 3\nexpect-no-text \"Progress cannot be saved\""); }

    /// Each alert shows once the one before it is closed, and none follows the last.
    void expectInTurn(std::initializer_list<std::string> messages) {
        for (const std::string& message : messages) {
            expectNotices(1, message);
            dismiss();
            play("wait 0.5");
        }
        expectNotices(0);
    }

    void expectReportsOfBoth() {
        EXPECT_THAT(errors.take(), MatchesRegex("error: progress cannot be saved in [^\n]*settings.sqlite: [^\n]*\n"
                                                "error: progress cannot be saved in [^\n]*scores.sqlite: [^\n]*\n"));
    }

    void expectOneReport() {
        EXPECT_THAT(errors.take(), MatchesRegex("error: progress cannot be saved in [^\n]*scores.sqlite: [^\n]*\n"));
    }

    FaultyDisk disk;
};

TEST_F(DurabilityNotice, AManagedBusinessThatFailsEverySecondLeavesOneNoticeForEachSpell) {
    storeSetting("prosperontutorial", "5");
    save("INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 1, 1)");
    launch();
    play("wait 2.5");
    expectNotices(0);

    for (const auto& [failure, message] : {std::pair{SQLITE_FULL, "The disk is full. Free some space*"},
                                           {SQLITE_IOERR_WRITE, "The disk refuses to write*"}}) {
        SCOPED_TRACE(message);
        disk.failFrom(1, failure);
        play("wait 4.5");
        expectNotices(1, message);
        dismiss();
        play("wait 3");
        expectNotices(0);

        disk.mend();
        const std::string money = save("SELECT amount FROM resources WHERE resid=2");
        play("wait 2");
        EXPECT_NE(save("SELECT amount FROM resources WHERE resid=2"), money) << "saving works again";
        expectNotices(0);
    }
    expectOneReport();
}

// The player has just read what a spell that ends and begins again while its alert is open would say. One that begins
// once the alert is closed is told again.
TEST_F(DurabilityNotice, ASpellThatEndsAndBeginsAgainWhileItsAlertIsOpenIsNotToldTwice) {
    storeSetting("prosperontutorial", "5");
    save("INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 1, 1)");
    launch();
    const auto money = [this] { return save("SELECT amount FROM resources WHERE resid=2"); };
    disk.failFrom(1, SQLITE_FULL);
    play("wait 2.5");
    expectNotices(1, "The disk is full*");

    disk.mend();
    const std::string refused = money();
    play("wait 2");
    EXPECT_NE(money(), refused) << "the first spell is over";
    disk.failFrom(1, SQLITE_FULL);
    play("wait 2.5");
    EXPECT_TRUE(disk.hasFailed());
    expectInTurn({"The disk is full*"});

    disk.mend();
    play("wait 2");
    disk.failFrom(1, SQLITE_FULL);
    play("wait 2.5");
    expectNotices(1, "The disk is full*");
    expectOneReport();
}

TEST_F(DurabilityNotice, AManagedMineWhoseDeliveriesFailLeavesOneNotice) {
    save(R"(INSERT INTO my_mine (level, managerid, storage) VALUES (5, 1, '1000');
            INSERT INTO my_elevator (level, managerid, storage) VALUES (5, 1, '3000');
            INSERT INTO my_storage (level, managerid) VALUES (25, 1))");
    launch();
    play("panel mine\nwait 0.5");
    disk.failFrom(1, SQLITE_FULL);
    play("wait 6");
    expectNotices(1, "The disk is full*");
    dismiss();
    play("wait 6");
    EXPECT_TRUE(disk.hasFailed());
    expectNotices(0);
    expectOneReport();
}

TEST_F(DurabilityNotice, EachPurchaseThatTheSaveRefusesSaysSo) {
    storeSetting("prosperontutorial", "5");
    save(
        "UPDATE resources SET amount='1000000000' WHERE resid=2;"
        "INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 1, 0)");
    launch();
    disk.failFrom(1, SQLITE_FULL);
    for (int attempt = 0; attempt < 2; ++attempt) {
        play("tap-image buy-upgrade-button.png\nwait 0.1");
        expectNotices(1, "The disk is full*");
        dismiss();
    }
    EXPECT_EQ(save("SELECT level FROM my_productionunit"), "1");

    disk.mend();
    play("tap-image buy-upgrade-button.png\nwait 0.1");
    expectNotices(0);
    EXPECT_EQ(save("SELECT level FROM my_productionunit"), "2");
    expectOneReport();
}

TEST_F(DurabilityNotice, AWriteThatTheFileCannotTakeIsRefusedAndTold) {
    storeSetting("prosperontutorial", "5");
    save(
        "UPDATE resources SET amount='1000000000' WHERE resid=2;"
        "INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 1, 0);"
        "ALTER TABLE my_productionunit DROP COLUMN c9");
    launch();
    play("tap-image buy-upgrade-button.png\nwait 0.1");
    expectNotices(1, "The disk refuses to write*");
    EXPECT_EQ(save("SELECT level || ' ' || amount FROM my_productionunit, resources WHERE resid=2"), "1 1000000000");
    play("expect-text $1B");
    expectOneReport();
}

TEST_F(DurabilityNotice, ADamagedSaveIsToldAtLaunchKeptAsItIsAndWhenFreeDoesNothing) {
    // In a page that the game never reads: only a look at the whole file finds it.
    constexpr std::size_t kPageBytes = 4096;
    const std::size_t page = std::stoul(save("SELECT rootpage FROM sqlite_master WHERE name='product_joint'")) - 1;
    const std::string damaged = readFile(saveFile()).replace(page * kPageBytes, kPageBytes, kPageBytes, 'x');
    writeFile(saveFile(), damaged);
    launch();
    expectNotices(1, "The save is damaged, and is kept as it is: scores.sqlite in " + options.dataFolder + "*");
    dismiss();

    play(R"(tap-image buy.png
            wait 0.1)");
    expectNotices(1, "The save is damaged*");
    dismiss();
    play(R"(tap-text "Tap to start"
            wait 2)");
    launcher.reset();
    EXPECT_TRUE(readFile(saveFile()) == damaged);
    expectOneReport();
}

struct SettingsDamage {
    const char* name;
    std::function<void(const std::string& settings)> damage;

    friend void PrintTo(const SettingsDamage& damage, std::ostream* stream) { *stream << damage.name; }
};

class DurabilityDamagedSettings : public DurabilityNotice, public testing::WithParamInterface<SettingsDamage> {};

// The settings stay refused for the whole run, which keeps no spell of the save's from being told, and a purchase that
// the save refuses says why the save does.
TEST_P(DurabilityDamagedSettings, LeaveEachSpellOfTheSaveToldWithItsOwnCause) {
    const std::string settings = options.dataFolder + "/settings.sqlite";
    storeSetting("prosperontutorial", "5");
    save(
        "UPDATE resources SET amount='1000000000' WHERE resid=2;"
        "INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 1, 1)");
    GetParam().damage(settings);
    const std::string kept = readFile(settings);
    launch();
    expectNotices(1, "The settings are damaged, and are kept as they are: settings.sqlite in *");
    dismiss();
    // The tutorial starts again, and its first tap brings the business's upgrade.
    play("tap-image tutorial.png\nwait 0.1");

    for (int spell = 1; spell <= 2; ++spell) {
        SCOPED_TRACE(spell);
        disk.failFrom(1, SQLITE_FULL);
        play("wait 2.5");
        expectNotices(1, "The disk is full*");
        dismiss();
        play("tap-image buy-upgrade-button.png\nwait 0.1");
        expectNotices(1, "The disk is full*");
        dismiss();
        disk.mend();
        play("wait 2.5");
        expectNotices(0);
    }
    launcher.reset();
    EXPECT_TRUE(readFile(settings) == kept);
    expectReportsOfBoth();
}

// One alert is on screen at a time, and what was told meanwhile follows it: each file's trouble is put right its own
// way.
TEST_F(DurabilityNotice, WhatIsToldWhileAnAlertIsOnScreenFollowsOnceItIsClosed) {
    const std::string settings = options.dataFolder + "/settings.sqlite";
    storeSetting("prosperontutorial", "5");
    save("INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 1, 1)");
    writeFile(settings, readFile(settings).replace(0, 100, 100, 'x'));
    launch();
    expectNotices(1, "The settings are damaged*");
    // The managed business's earnings find the disk full while the settings' alert is still open.
    disk.failFrom(1, SQLITE_FULL);
    play("wait 2.5");
    expectInTurn({"The settings are damaged*", "The disk is full*"});
    launcher.reset();
    expectReportsOfBoth();
}

// Both files damaged at launch: the save first, as the one to put right first, then the settings.
TEST_F(DurabilityNotice, TwoDamagedFilesAreToldOneAfterTheOther) {
    const std::string settings = options.dataFolder + "/settings.sqlite";
    storeSetting("prosperontutorial", "5");
    writeFile(settings, readFile(settings).replace(0, 100, 100, 'x'));
    writeFile(saveFile(), readFile(saveFile()).replace(0, 100, 100, 'x'));
    launch();
    expectInTurn({"The save is damaged*", "The settings are damaged*"});
    launcher.reset();
    expectReportsOfBoth();
}

INSTANTIATE_TEST_SUITE_P(
    Durability, DurabilityDamagedSettings,
    testing::Values(
        SettingsDamage{
            "FirstBytesOverwritten",
            [](const std::string& settings) { writeFile(settings, readFile(settings).replace(0, 100, 100, 'x')); }},
        SettingsDamage{"CutShort",
                       [](const std::string& settings) { writeFile(settings, readFile(settings).substr(0, 1000)); }},
        // What is left is sound, but it would be made anew without the settings.
        SettingsDamage{"WithoutItsTable", [](const std::string& settings) { sql(settings, "DROP TABLE settings"); }},
        // Sound too, but the game could not write them.
        SettingsDamage{"AsAView",
                       [](const std::string& settings) {
                           sql(settings,
                               "ALTER TABLE settings RENAME TO kept; CREATE VIEW settings AS SELECT * FROM kept");
                       }},
        SettingsDamage{"WithAColumnThatTheGameCannotFill",
                       [](const std::string& settings) {
                           sql(settings,
                               "ALTER TABLE settings RENAME TO kept;"
                               "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT, since TEXT NOT NULL);"
                               "INSERT INTO settings SELECT key, value, 'today' FROM kept");
                       }}),
    [](const auto& damage) { return std::string(damage.param.name); });

struct LastingDuringSpell {
    const char* name;
    /// The file that a full disk keeps from saving, and the one that then stays refused for the run: the other one, or
    /// the same one, whose trouble turns out to be of the file itself.
    const char* inSpell;
    const char* lasting;
    /// What SQLite and the system then give for that file's writes.
    int code;
    int systemError;
    const char* message;

    friend void PrintTo(const LastingDuringSpell& trouble, std::ostream* stream) { *stream << trouble.name; }
};

class DurabilityLastingDuringSpell : public DurabilityNotice, public testing::WithParamInterface<LastingDuringSpell> {
protected:
    FaultyDisk& diskOf(const std::string& file) { return file == "scores.sqlite" ? disk : settingsDisk; }

    FaultyDisk settingsDisk{options.dataFolder + "/settings.sqlite"};
};

// A file that goes bad during play is put right in its own way, so it is told on its own even while a spell of a full
// disk is on screen, and only once.
TEST_P(DurabilityLastingDuringSpell, IsToldOnceOnItsOwn) {
    const auto& [name, inSpell, lasting, code, systemError, message] = GetParam();
    save("INSERT INTO my_plantableobject (plantableobjectid, aquarium, position, level) VALUES (1, 0, 0, 1)");
    launch();
    // Each time the fish pays, its coins go to the save and its experience to the settings.
    play("panel aquarium\nwait 0.1");
    diskOf(inSpell).failFrom(1, SQLITE_FULL);
    play("wait 2.5");
    expectNotices(1, "The disk is full*");
    // The system's reason for a refused write of the save, such as a forbidden file, comes only with its next one.
    diskOf(lasting).failFrom(1, code, systemError);
    play("wait 4.5");
    EXPECT_TRUE(diskOf(lasting).hasFailed());
    expectInTurn({"The disk is full*", message});
    play("wait 4");
    expectNotices(0);
    launcher.reset();
    // Each file's first failure.
    const auto report = [](const std::string& file) {
        return "error: progress cannot be saved in [^\n]*" + file + ": [^\n]*\n";
    };
    EXPECT_THAT(errors.take(),
                MatchesRegex(report(inSpell) + (lasting == std::string(inSpell) ? "" : report(lasting))));
}

INSTANTIATE_TEST_SUITE_P(
    Durability, DurabilityLastingDuringSpell,
    testing::Values(LastingDuringSpell{"SettingsDamaged", "scores.sqlite", "settings.sqlite", SQLITE_CORRUPT, 0,
                                       "The settings are damaged, and are kept as they are: settings.sqlite in *"},
                    LastingDuringSpell{"SettingsReadOnly", "scores.sqlite", "settings.sqlite", SQLITE_READONLY, 0,
                                       "The settings are read-only: settings.sqlite in *"},
                    LastingDuringSpell{"SettingsForbidden", "scores.sqlite", "settings.sqlite", SQLITE_IOERR_WRITE,
                                       EACCES, "The game is not allowed to read the settings: settings.sqlite in *"},
                    LastingDuringSpell{"SaveDamaged", "settings.sqlite", "scores.sqlite", SQLITE_CORRUPT, 0,
                                       "The save is damaged, and is kept as it is: scores.sqlite in *"},
                    LastingDuringSpell{"SaveReadOnly", "settings.sqlite", "scores.sqlite", SQLITE_READONLY, 0,
                                       "The save is read-only: scores.sqlite in *"},
                    LastingDuringSpell{"SaveForbidden", "settings.sqlite", "scores.sqlite", SQLITE_IOERR_WRITE, EACCES,
                                       "The game is not allowed to read the save: scores.sqlite in *"},
                    LastingDuringSpell{"SaveItselfReadOnly", "scores.sqlite", "scores.sqlite", SQLITE_READONLY, 0,
                                       "The save is read-only: scores.sqlite in *"},
                    LastingDuringSpell{"SettingsThemselvesDamaged", "settings.sqlite", "settings.sqlite",
                                       SQLITE_CORRUPT, 0,
                                       "The settings are damaged, and are kept as they are: settings.sqlite in *"}),
    [](const auto& trouble) { return std::string(trouble.param.name); });

class DurabilityMissingRow : public DurabilityNotice, public testing::WithParamInterface<const char*> {};

TEST_P(DurabilityMissingRow, IsToldAsDamageAndTheSaveKept) {
    storeSetting("prosperontutorial", "5");
    save(R"(INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 1, 1);
            INSERT INTO my_mine (level, managerid) VALUES (1, 1);
            INSERT INTO my_elevator (level, managerid) VALUES (1, 1);
            INSERT INTO my_storage (level, managerid) VALUES (1, 1))");
    save(GetParam());
    const std::string kept = readFile(saveFile());
    launch();
    play("panel mine\nwait 3");
    expectNotices(1, "The save is damaged, and is kept as it is*");
    EXPECT_TRUE(readFile(saveFile()) == kept);
    expectOneReport();
}

INSTANTIATE_TEST_SUITE_P(Durability, DurabilityMissingRow,
                         testing::Values("DELETE FROM resources WHERE resid=2", "DELETE FROM my_storage",
                                         "DROP TABLE my_storage"));

class DurabilityEmptyAmount : public DurabilityNotice, public testing::WithParamInterface<const char*> {};

TEST_P(DurabilityEmptyAmount, CountsAsNothing) {
    storeSetting("prosperontutorial", "5");
    save("INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 1, 1)");
    save(std::string("UPDATE resources SET amount=") + GetParam() + " WHERE resid=2");
    launch();
    play("expect-text $0");
    // At level 1 the juice bar earns its $5 and 100 % more in each second's cycle.
    play("wait 1.1");
    EXPECT_EQ(save("SELECT amount FROM resources WHERE resid=2"), "10");
    expectNotices(0);
}

INSTANTIATE_TEST_SUITE_P(Durability, DurabilityEmptyAmount, testing::Values("''", "NULL"));

}  // namespace
}  // namespace test
