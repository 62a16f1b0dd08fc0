#include "app/kavo_score_bar.h"
#include "app/panel_id.h"
#include "data/resources.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

using HeadsUpLayer = GameTest;

TEST_F(HeadsUpLayer, IgnoresUnknownPanelsAndOneThatIsOpen) {
    launch();
    const std::size_t before = hud().children().size();
    for (const int id : {0, 29, 30, 100, 106, panel_id::kTycoon}) hud().loadStorePanel(id);
    EXPECT_EQ(hud().children().size(), before);
    play("expect-no-text PopUp");
}

TEST_F(HeadsUpLayer, TopBarKeepsItsUnshownWidgetsAlive) {
    launch();
    Resources::sharedManager()->addResource(Resources::kBucks, "1234", Resources::ADDITION, true);
    play("wait 1");
    KAVOScoreBar::sharedManager()->updateScoreBarBucks();
    EXPECT_EQ(KAVOScoreBar::sharedManager()->bucksAmountLabel().text(), "1.2K");
    play(R"(expect-image Store/top-bar.png
            expect-no-text 1.2K)");
}

}  // namespace
}  // namespace test
