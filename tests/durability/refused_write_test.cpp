// What the save or the settings refused while the screen went on showing it reaches the file once the disk takes
// writes again, at the latest when the game leaves the screen or quits. The settings fail and are told as the save is.

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <set>

#include "modes/mine/elevator.h"
#include "modes/mine/mine.h"
#include "modes/mine/miner_panel.h"
#include "modes/mine/storage.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

using testing::MatchesRegex;

constexpr const char* kNotice = "Progress cannot be saved";

class DurabilityRefused : public GameTest {
protected:
    std::string file(const std::string& name) const { return options.dataFolder + '/' + name; }
    std::string money() { return save("SELECT amount FROM resources WHERE resid=2"); }

    void expectNotices(int count) {
        const std::string notice = '"' + std::string(kNotice) + '"';
        play(count ? "expect-text " + notice + ' ' + std::to_string(count) : "expect-no-text " + notice);
    }
    /// A tap beside the alert's window closes it.
    void dismiss() {
        play("tap 3 3");
        expectNotices(0);
    }

    void expectReports(const std::string& files) {
        EXPECT_THAT(errors.take(),
                    MatchesRegex("(error: progress cannot be saved in [^\n]*(" + files + "): [^\n]*\n)+"));
    }
};

class DurabilityRefusedUntilLeaving : public DurabilityRefused, public testing::WithParamInterface<const char*> {
protected:
    /// Goes to the background, or quits and closes the files as the program does on its way out.
    void leave() {
        play(GetParam());
        if (std::string(GetParam()) == "quit") launcher.reset();
    }

    /// Opens a mine of one shaft whose shaft, lift and storage each have their stage of the tutorial still to do, and
    /// finishes the shaft's and the lift's stages, as the workers' first deliveries to them do, on a disk that refuses
    /// to write them.
    MinerPanel& refuseTheFirstStagesOfTheMine(FaultyDisk& disk, const std::string& shaftOre,
                                              const std::string& liftOre) {
        save("UPDATE resources SET amount='1000' WHERE resid=1");
        save("INSERT INTO my_mine (level, managerid, storage) VALUES (1, -1, '" + shaftOre + "')");
        save("INSERT INTO my_elevator (level, managerid, storage) VALUES (1, -1, '" + liftOre + "')");
        save("INSERT INTO my_storage (level, managerid) VALUES (1, -1)");
        launch();
        play("panel mine\nwait 0.05");
        disk.failFrom(1, SQLITE_IOERR_WRITE);
        MinerPanel& mine = *MinerPanel::sharedManager();
        mine.finishShaftStage();
        mine.finishLiftStage();
        return mine;
    }
};

INSTANTIATE_TEST_SUITE_P(Leaving, DurabilityRefusedUntilLeaving, testing::Values("background", "quit"),
                         [](const auto& leaving) { return std::string(leaving.param); });

TEST_P(DurabilityRefusedUntilLeaving, AVideoRewardThatOneWriteRefusedIsSaved) {
    FaultyDisk disk(file("scores.sqlite"));
    launch();
    // The free business earns 10 a second, so the video pays two minutes of it: 1200.
    play("tap-text Free\nwait 19\nawait-text \"Collect 1.2K\" 2\nwait 1");
    disk.failOnly(1, SQLITE_IOERR_WRITE);
    play("tap-text Collect*\nawait-text \"1.2K Money Is Added\" 4\nwait 2.5\nexpect-text $1.2K");
    ASSERT_TRUE(disk.hasFailed());
    EXPECT_EQ(money(), "0") << "the reward's was the write refused";
    play("wait 30\nexpect-text $1.2K");
    leave();
    EXPECT_EQ(money(), "1200");
    expectReports("scores.sqlite");
}

TEST_P(DurabilityRefusedUntilLeaving, TheMineTutorialsStagesThatTheSaveRefusedAreSaved) {
    const auto stages = [this] {
        return save(
            "SELECT managerid FROM my_mine UNION ALL SELECT managerid FROM my_elevator UNION ALL "
            "SELECT managerid FROM my_storage");
    };
    FaultyDisk disk(file("scores.sqlite"));
    refuseTheFirstStagesOfTheMine(disk, "0", "0").finishStorageStage();
    ASSERT_TRUE(disk.hasFailed());
    disk.mend();
    EXPECT_EQ(stages(), "-1\n-1\n-1");
    // No other write of those rows comes before the game leaves, and a kill on the way leaves none or all of them.
    disk.copyBeforeEachWrite();
    leave();
    EXPECT_EQ(stages(), "0\n0\n0");
    for (const std::string& copy : disk.copies()) {
        EXPECT_THAT(sql(copy,
                        "SELECT group_concat(managerid) FROM (SELECT managerid FROM my_mine UNION ALL SELECT "
                        "managerid FROM my_elevator UNION ALL SELECT managerid FROM my_storage)"),
                    testing::AnyOf("-1,-1,-1", "0,0,0"));
    }
    EXPECT_FALSE(disk.copies().empty());
    expectReports("scores.sqlite");
}

TEST_P(DurabilityRefusedUntilLeaving, TheMineTutorialsRefusedStagesSaveTheOreThatIsOnItsWay) {
    const auto saved = [this] {
        return save(
            "SELECT managerid || ':' || storage FROM my_mine UNION ALL SELECT managerid || ':' || storage FROM "
            "my_elevator UNION ALL SELECT amount FROM resources WHERE resid=1");
    };
    FaultyDisk disk(file("scores.sqlite"));
    // The shaft and the lift each hold ore for the next worker up; their stages are refused and kept.
    MinerPanel& mine = refuseTheFirstStagesOfTheMine(disk, "1000", "1500");
    const auto playUntil = [this](const std::function<bool()>& isDone) {
        for (int step = 0; step < 600 && !isDone(); ++step) play("wait 0.1");
        ASSERT_TRUE(isDone());
    };
    // The carrier takes 1000 of the lift's 1500, and his sale is refused too: he keeps them for his next trip, and the
    // save keeps them in the lift.
    Worker& carrier = *MinerPanel::Storages.front()->workers().front();
    carrier.Work();
    playUntil([&] { return !carrier.isBusy(); });
    ASSERT_TRUE(disk.hasFailed());
    disk.mend();
    // The lift takes 600 of the shaft's 1000, and the game leaves before he is back.
    Worker& lift = *MinerPanel::Elevators.front()->workers().front();
    lift.Work();
    playUntil([&] { return lift.carried() != "0"; });
    // The machines show less than the save holds for them, and their kept stages are to save what it holds.
    ASSERT_EQ(mine.mines().front()->amount() + '|' + MinerPanel::Elevators.front()->amount(), "400|500");
    ASSERT_EQ(saved(), "-1:1000\n-1:1500\n1000");
    leave();
    EXPECT_EQ(saved(), "0:1000\n0:1500\n1000");
    expectReports("scores.sqlite");
}

TEST_P(DurabilityRefusedUntilLeaving, RefusedSettingsAreToldOnceAndSaved) {
    FaultyDisk disk(file("settings.sqlite"));
    launch();
    play("panel village\nwait 0.3");
    disk.failFrom(1, SQLITE_IOERR_WRITE);
    play("tap-text +1\nwait 0.3");
    expectNotices(1);
    dismiss();
    play("tap-text +1\nwait 0.3");
    expectNotices(0);
    EXPECT_EQ(storedSetting("UserLevel"), "");
    disk.mend();
    leave();
    EXPECT_EQ(storedSetting("UserLevel"), "2");
    expectReports("settings.sqlite");
}

TEST_F(DurabilityRefused, TheSaveAndTheSettingsFailingTogetherAreOneSpellThatEndsWhenTheDiskWorks) {
    storeSetting("prosperontutorial", "5");
    storeSetting("UserLevel", "0");
    save("INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 1, 1)");
    FaultyDisk disk({file("scores.sqlite"), file("settings.sqlite")});
    launch();
    play("panel village\nwait 2.5");
    for (int spell = 1; spell <= 2; ++spell) {
        SCOPED_TRACE(spell);
        disk.failFrom(1, SQLITE_FULL);
        // The managed business's income goes to the save and the village's level to the settings.
        play("tap-text +1\nwait 2.5");
        expectNotices(1);
        dismiss();
        EXPECT_EQ(storedSetting("UserLevel"), std::to_string(spell - 1));
        disk.mend();
        // The next income reaches the save, and the level the settings, with nothing more written to them.
        play("wait 2.5");
        EXPECT_EQ(storedSetting("UserLevel"), std::to_string(spell));
    }
    expectReports("scores.sqlite|settings.sqlite");
}

class DurabilityRefusedFirstSettings : public DurabilityRefused, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Durability, DurabilityRefusedFirstSettings, testing::Bool(),
                         [](const auto& save) { return save.param ? "BesideADamagedSave" : "BesideASoundSave"; });

// A first launch whose settings find no room is told a full disk, as during play, and not a refused write. Once there
// is room, the first setting written makes the file with all that was kept meanwhile, at once.
TEST_P(DurabilityRefusedFirstSettings, AreToldAsAFullDiskAndWrittenWholeOnceThereIsRoom) {
    const bool isSaveDamaged = GetParam();
    std::filesystem::remove(file("settings.sqlite"));
    if (isSaveDamaged) writeFile(file("scores.sqlite"), std::string(4096, 'x'));
    FaultyDisk disk(file("settings.sqlite"));
    disk.failFrom(1, SQLITE_FULL);
    launch();
    if (isSaveDamaged) {
        play("expect-text \"The save is damaged*\"");
        dismiss();
        play("wait 0.5");
    }
    play("expect-text \"The disk is full. Free some space on it, and the game saves again.\"");
    dismiss();
    play("panel village\ntap-text +1\nwait 0.3");
    expectNotices(0);

    disk.mend();
    disk.copyBeforeEachWrite();
    play("tap-text +1\nwait 0.3\ntap-text +1\nwait 0.3");
    expectNotices(0);
    // The host counts this launch as the first.
    EXPECT_EQ(storedSetting("numberOfSessionPlayed"), "1");
    EXPECT_EQ(storedSetting("UserLevel"), "3");
    // A kill at any write leaves nothing, or the table with all that was kept while there was no room and the level
    // that brought it.
    std::set<std::string> left;
    for (const std::string& copy : disk.copies()) {
        const bool isEmpty = !std::filesystem::exists(copy) || sql(copy, "SELECT count(*) FROM sqlite_master") == "0";
        left.insert(isEmpty ? "nothing"
                            : sql(copy,
                                  "SELECT group_concat(key || '=' || value) FROM (SELECT * FROM settings WHERE "
                                  "key IN ('numberOfSessionPlayed', 'UserLevel') ORDER BY key)"));
    }
    EXPECT_THAT(left, ElementsAre("UserLevel=2,numberOfSessionPlayed=1", "nothing"));
    expectReports(isSaveDamaged ? "scores.sqlite|settings.sqlite" : "settings.sqlite");
}

TEST_F(DurabilityRefused, DamagedSettingsAreToldAtLaunchAndKeptAsTheyAre) {
    storeSetting("prosperontutorial", "5");
    std::string damaged = readFile(file("settings.sqlite"));
    damaged.replace(0, 4096, std::string(4096, 'x'));
    writeFile(file("settings.sqlite"), damaged);
    launch();
    play("expect-text \"The settings are damaged, and are kept as they are: settings.sqlite in " + options.dataFolder +
         "*\"");
    expectNotices(1);
    dismiss();
    play("panel village\ntap-text +1\nwait 0.3\nbackground\nforeground\nquit");
    launcher.reset();
    EXPECT_TRUE(readFile(file("settings.sqlite")) == damaged);
    expectReports("settings.sqlite");
}

}  // namespace
}  // namespace test
