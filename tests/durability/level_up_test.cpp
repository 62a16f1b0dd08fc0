// The aquarium's Level Up keeps its level in the settings and pays its reward to the save: two files, which a kill or a
// refused write must never leave telling different stories.

#include <sqlite3.h>

#include <filesystem>

#include "data/resources.h"
#include "modes/aquarium/daily_bonus_reward_panel.h"
#include "tests/support/child_process.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLevelUp = R"(tap-text "Level Up")";

struct Progress {
    std::string level;
    std::string experience;
    std::string coins;

    bool operator==(const Progress&) const = default;
    friend void PrintTo(const Progress& progress, std::ostream* out) {
        *out << "level " << progress.level << " with " << progress.experience << " points and " << progress.coins
             << " coins";
    }
};

class DurabilityLevelUp : public GameTest {
protected:
    DurabilityLevelUp() : disk({file("scores.sqlite"), file("settings.sqlite")}) {
        // Level 2 is complete, and its Level Up pays 200 coins.
        storeSetting("aquariumUserLevel", "2");
        storeSetting("aquariumUserLevelExp", "4000");
        save("UPDATE resources SET amount='100' WHERE resid=1");
    }

    std::string file(const std::string& name) const { return options.dataFolder + '/' + name; }

    /// What the files in that folder hold.
    static Progress progressIn(const std::string& folder) {
        const auto setting = [&](const std::string& key) {
            return sql(folder + "/settings.sqlite", "SELECT value FROM settings WHERE key='" + key + "'");
        };
        return {setting("aquariumUserLevel"), setting("aquariumUserLevelExp"),
                sql(folder + "/scores.sqlite", "SELECT amount FROM resources WHERE resid=1")};
    }

    /// Launches the real game on these files and their logs, opens the aquarium and quits, and gives what it saved.
    Progress relaunchOn(const std::string& folder) const {
        const TemporaryFolder data;
        for (const char* name : {"scores.sqlite", "settings.sqlite"}) {
            for (const std::string suffix : {"", "-wal"}) {
                if (fs::exists(folder + '/' + name + suffix))
                    fs::copy(folder + '/' + name + suffix, data.path(name + suffix));
            }
        }
        ChildProcess game(gameCommand({"--script", "-", "--seed", "1", "--data-dir", data.path()}));
        EXPECT_TRUE(game.step("panel aquarium"));
        EXPECT_TRUE(game.step("wait 0.1"));
        EXPECT_EQ(game.finish().errors, "");
        return progressIn(data.path());
    }

    FaultyDisk disk;
};

TEST_F(DurabilityLevelUp, AKillAtAnyWriteLeavesTheLevelUpOnOfferOrPaidOnce) {
    const Progress before{"2", "4000", "100"};
    const Progress after{"3", "0", "300"};
    launch();
    play("panel aquarium\nwait 0.1");
    disk.copyBeforeEachWrite();
    play(kLevelUp);
    disk.mend();
    EXPECT_EQ(progressIn(options.dataFolder), after);

    ASSERT_GE(disk.copies().size(), 3U) << "a write to each file, and one more";
    for (const std::string& copy : disk.copies()) {
        const std::string folder = fs::path(copy).parent_path();
        SCOPED_TRACE("killed with " + testing::PrintToString(progressIn(folder)));
        EXPECT_THAT(relaunchOn(folder), testing::AnyOf(before, after));
    }
    EXPECT_EQ(relaunchOn(options.dataFolder), after);
}

TEST_F(DurabilityLevelUp, ARewardThatTheSaveRefusedLeavesTheLevelUpOnOffer) {
    launch();
    play("panel aquarium\nwait 0.1");
    for (const int code : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
        disk.failFrom(1, code);
        play(kLevelUp);
        EXPECT_TRUE(disk.hasFailed());
        disk.mend();
        // The player is told, and a tap beside the alert closes it.
        play(R"(expect-text "Progress cannot be saved"
                tap 3 3
                expect-no-text "Progress cannot be saved"
                expect-text "Level 2"
                expect-image level-up-glow.png)");
        EXPECT_FALSE(onHud<DailyBonusRewardPanel>());
        EXPECT_EQ(Resources::sharedManager()->amountOfResource(Resources::kCoins), "100");
        EXPECT_EQ(progressIn(options.dataFolder), (Progress{"2", "4000", "100"}));
    }
    EXPECT_THAT(errors.take(),
                testing::MatchesRegex("error: progress cannot be saved in [^\n]*scores.sqlite: [^\n]*\n"));

    play(kLevelUp);
    play(R"(expect-text "Level 3"
            expect-no-image level-up-glow.png)");
    EXPECT_TRUE(onHud<DailyBonusRewardPanel>());
    EXPECT_EQ(progressIn(options.dataFolder), (Progress{"3", "0", "300"}));
}

}  // namespace
}  // namespace test
