/*
 * Plays each mode at random from a new or a rich save, then checks what was saved.
 */
#include "app/panel_id.h"
#include "tests/durability/durability_test.h"

namespace test {
namespace {

struct Start {
    const char* name;
    int panel;
    bool isRich;
    // Each round is 100 moves, so 1500 unless a start sets fewer.
    int rounds = 15;

    // GoogleTest finds this by its name and prints the start with it.
    friend void PrintTo(const Start& start, std::ostream* stream) { *stream << start.name; }
};

class RandomInput : public DurabilityTest, public testing::WithParamInterface<Start> {};

TEST_P(RandomInput, FindsNothingAndLeavesASoundSave) {
    // Both the rows and the frame size are set before the launch, so that the game starts with
    // them.
    if (GetParam().isRich) prepareRichPlayer();
    options.frameSize = oneOf(std::array{Size{540, 960}, Size{360, 800}, Size{600, 800}});
    launch();
    for (int round = 0; round < GetParam().rounds; ++round) {
        // Brings back a panel that can be closed.
        launcher->openPanel(GetParam().panel);
        playAtRandom(100);
    }
    // Checked once, after all rounds, while the game is still open.
    expectSoundSave();
}

INSTANTIATE_TEST_SUITE_P(
    Durability, RandomInput,
    testing::Values(Start{"NewTycoon", panel_id::kTycoon, false}, Start{"RichTycoon", panel_id::kTycoon, true},
                    Start{"NewMine", panel_id::kMine, false}, Start{"RichMine", panel_id::kMine, true},
                    Start{"NewAquarium", panel_id::kAquarium, false}, Start{"RichAquarium", panel_id::kAquarium, true},
                    Start{"Traffic", panel_id::kTraffic, false}, Start{"Village", panel_id::kVillage, false, 4},
                    Start{"OwnAd", panel_id::kOwnAd, true}));

}  // namespace
}  // namespace test
