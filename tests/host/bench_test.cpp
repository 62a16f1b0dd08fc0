// The measuring command at the top of the repository.
#include "tests/support/child_process.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

TEST(BenchCommand, AsksForHelpWithoutBuildingAndNamesEachGroup) {
    // Nothing is built: the build's progress would show on standard error.
    const auto help = ChildProcess({TESTS_FOLDER "/../bench", "--help"}).finish();
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    EXPECT_THAT(help.output, testing::StartsWith("usage: ./bench [GROUP...]\n"));
    for (const char* group : {"speed", "endurance", "minimised", "disk"})
        EXPECT_THAT(help.output, testing::ContainsRegex(std::string("\n +") + group + " +[a-z]")) << group;
}

}  // namespace
}  // namespace test
