// A level that is bought stops at the highest that the save's check takes, however rich the player, so that the next
// launch opens what play wrote.

#include <filesystem>

#include "tests/support/child_process.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

namespace fs = std::filesystem;

struct Top {
    const char* name;
    /// Rows one level below the highest.
    const char* rows;
    /// Opens the mode, with the cards of those rows in sight.
    const char* opening;
    /// One tap on the level button of each row.
    const char* taps;
    /// The levels of those rows, one to a line.
    const char* levels;

    friend void PrintTo(const Top& top, std::ostream* stream) { *stream << top.name; }
};

class HighestLevel : public GameTest, public testing::WithParamInterface<Top> {
protected:
    HighestLevel() {
        storeSetting("prosperontutorial", "5");
        storeSetting("aquariumUserLevel", "12");
        // Enough for a level of any of them at the top: their prices there run to some hundreds of digits.
        save("UPDATE resources SET amount='1" + std::string(2000, '0') + "'; " + GetParam().rows);
    }

    std::string levels() { return save(GetParam().levels); }

    /// Every row that a purchase could change.
    std::string rows() {
        return save(
            "SELECT resid, amount FROM resources; SELECT * FROM my_productionunit; SELECT * FROM my_mine; "
            "SELECT * FROM my_elevator; SELECT * FROM my_storage; SELECT * FROM my_plantableobject");
    }

    /// Launches the game again on a copy of what this one has saved, opens the mode, and gives its errors.
    std::string relaunch(int tops) {
        const TemporaryFolder data;
        for (const char* name : {"scores.sqlite", "settings.sqlite"}) {
            for (const std::string suffix : {"", "-wal"}) {
                const std::string file = options.dataFolder + '/' + name + suffix;
                if (fs::exists(file)) fs::copy(file, data.path(name + suffix));
            }
        }
        ChildProcess game(gameCommand({"--script", "-", "--seed", "1", "--data-dir", data.path()}));
        std::istringstream opening(GetParam().opening);
        for (std::string step; std::getline(opening, step);) EXPECT_TRUE(game.step(step)) << step;
        EXPECT_TRUE(game.step("expect-text Max " + std::to_string(tops)));
        EXPECT_TRUE(game.step(R"(expect-no-text "The save is damaged*")"));
        return game.finish().errors;
    }
};

TEST_P(HighestLevel, IsBoughtOnceThenShownAsTheTopAndOpensOnTheNextLaunch) {
    launch();
    play(GetParam().opening);
    const int tops = static_cast<int>(std::ranges::count(levels(), '\n')) + 1;
    ASSERT_THAT(GameApplication::componentsSeparatedByString(levels(), "\n"), testing::Each("4999"));
    play("expect-no-text Max");

    play(GetParam().taps);
    EXPECT_THAT(GameApplication::componentsSeparatedByString(levels(), "\n"), testing::Each("5000"));
    // At the top a tap buys nothing, and takes nothing.
    const std::string atTop = rows();
    play(GetParam().taps);
    play(GetParam().taps);
    // The amounts run to thousands of digits.
    EXPECT_TRUE(rows() == atTop) << "levels:\n" << levels();
    EXPECT_EQ(relaunch(tops), "");

    play("expect-text Max " + std::to_string(tops) + "\nexpect-no-text \"Progress cannot be saved\"");
}

INSTANTIATE_TEST_SUITE_P(
    Durability, HighestLevel,
    testing::Values(Top{"Business",
                        "INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 4999, 0)", "",
                        "tap-image buy-upgrade-button.png", "SELECT level FROM my_productionunit"},
                    Top{"Fish",
                        "INSERT INTO my_plantableobject (plantableobjectid, position, level) VALUES (1, 0, 4999)",
                        "panel aquarium\nwait 0.1\ntap-image btn-fishcollect.png\nwait 0.3",
                        "tap-image btn-upgrade.png", "SELECT level FROM my_plantableobject"},
                    Top{"ShaftLiftAndStorage",
                        R"(INSERT INTO my_mine (level, managerid) VALUES (4999, 0);
               INSERT INTO my_elevator (level, managerid) VALUES (4999, 0);
               INSERT INTO my_storage (level, managerid) VALUES (4999, 0))",
                        "panel mine\nwait 0.05",
                        "tap-image btn-level-up.png 1\ntap-image btn-level-up.png 2\ntap-image btn-level-up.png 3",
                        "SELECT level FROM my_mine UNION ALL SELECT level FROM my_elevator UNION ALL SELECT level FROM "
                        "my_storage"}),
    [](const testing::TestParamInfo<Top>& top) { return std::string(top.param.name); });

}  // namespace
}  // namespace test
