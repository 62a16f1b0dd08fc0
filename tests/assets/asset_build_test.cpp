// The asset build, run on a copy of the recipes with a mistake put in.
#include <filesystem>

#include "host/options.h"
#include "tests/support/child_process.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

namespace fs = std::filesystem;

TEST(AssetBuild, RefusesListsThatMustBeAsLongAsEachOtherAndBuildsNothing) {
    // The first occurrence of the written text in the recipe is replaced by the mistaken one, and
    // lists is the start of the message that the build must then give.
    struct Case {
        const char* name;
        const char* recipe;
        std::string written;
        std::string mistaken;
        std::string lists;
    };
    // Each mistake makes one of two matching lists longer or shorter. A forgotten row leaves 9
    // entries against 10 businesses, while an added business makes 11 against 10 rows.
    const Case cases[] = {
        {"the last business's row forgotten in catalogue B", "recipes/tycoon/catalogue.py",
         "    (300, 12_000_000_000, 5_500_000_000_000, 600_000_000_000, 10, 8_000_000_000_000),\n", "",
         "BUSINESSES (10) and UNITS_B (9)"},
        {"a business added without its rows", "recipes/tycoon/businesses.py", "space.rocket),\n",
         "space.rocket),\n    Business(\"Moonbase\", space, PURPLE, space.rocket),\n",
         "BUSINESSES (11) and UNITS_A (10)"},
        {"a manager's price forgotten in a row", "recipes/tycoon/catalogue.py", "(1, 1, 0, 3, 14, 800)",
         "(1, 1, 0, 3, 14)", "COLUMNS (6) and row 1 of UNITS_A (5)"},
        {"a manager's portrait forgotten", "recipes/tycoon/portraits.py", "inventor, astronaut)", "inventor)",
         "MANAGERS (9) and BUSINESSES (10)"},
        {"a business's product tier forgotten", "recipes/tycoon/trades/juice.py", ", coconut, pineapple)", ", coconut)",
         "TIERS (5) and PRODUCTS of Juice Bar (4)"},
        {"a prize of the treasure hunt without its place", "recipes/promotion/trailers.py", ", (230, -56))", ")",
         "loot (6) and spots (5)"},
    };

    TemporaryFolder folder;
    // The assets as built already, so that a build which missed the mistake would remake only what it changed.
    const std::string built = folder.path("built");
    fs::copy(host::programFolder() + "/assets", built, fs::copy_options::recursive);
    const std::string manifest = readFile(built + "/.manifest.json");
    const std::string sources = folder.path("sources");
    for (const auto& [name, recipe, written, mistaken, lists] : cases) {
        SCOPED_TRACE(name);
        // The sources are copied anew for each case, so that the mistake of the case before is
        // gone.
        fs::remove_all(sources);
        fs::copy(TESTS_FOLDER "/../assets", sources, fs::copy_options::recursive);
        const std::string file = sources + '/' + recipe;
        std::string text = readFile(file);
        const auto at = text.find(written);
        // If a recipe has been reworded, the test stops here and does not go on to build without a
        // mistake.
        ASSERT_NE(at, std::string::npos);
        writeFile(file, text.replace(at, written.size(), mistaken));

        // The status fails the build of the game too.
        const auto outcome = ChildProcess({PYTHON, sources + "/build.py", built}).finish();
        EXPECT_EQ(outcome.status, 1);
        // The whole error output is compared, so a Python traceback or a second message would fail
        // the test too.
        EXPECT_EQ(outcome.errors, lists + " must be as long as each other\n");
        // Comparing inside EXPECT_TRUE keeps two whole manifests out of the output when they
        // differ.
        EXPECT_TRUE(readFile(built + "/.manifest.json") == manifest) << "the build made or removed assets";
    }
}

}  // namespace
}  // namespace test
