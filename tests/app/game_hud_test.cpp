/*
 * Checks the layer above the game: which panel ids it ignores, which widgets outlive their absence
 * from the screen, and how it is placed when the safe area is smaller than the window. Content has
 * to keep to the safe area, while backgrounds, the top bar's width and the dimming reach the
 * window's edges.
 */
#include "app/alert_view.h"
#include "app/kavo_score_bar.h"
#include "app/panel_id.h"
#include "data/resources.h"
#include "engine/scene/color_layer.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

using HeadsUpLayer = GameTest;

TEST_F(HeadsUpLayer, IgnoresUnknownPanelsAndOneThatIsOpen) {
    launch();
    const std::size_t before = hud().children().size();
    // The ids without a panel and the id of the panel already open must all leave the list of
    // children as it was.
    for (const int id : {0, 29, 30, 100, 106, panel_id::kTycoon}) hud().loadStorePanel(id);
    EXPECT_EQ(hud().children().size(), before);
    play("expect-no-text PopUp");
}

TEST_F(HeadsUpLayer, TopBarKeepsItsUnshownWidgetsAlive) {
    launch();
    Resources::sharedManager()->addResource(Resources::kBucks, "1234", Resources::ADDITION, true);
    play("wait 1");
    KAVOScoreBar::sharedManager()->updateScoreBarBucks();
    // The label is not on the screen, yet it must still exist and take the new amount, because the
    // score bar goes on updating it.
    EXPECT_EQ(KAVOScoreBar::sharedManager()->bucksAmountLabel().text(), "1.2K");
    play(R"(expect-image Store/top-bar.png
            expect-no-text 1.2K)");
}

TEST_F(HeadsUpLayer, StandsOnAnInsetSafeAreaWhileBackgroundsAndDimmingCoverTheWindow) {
    options.safeArea = Rect{{30, 40}, {480, 840}};
    launch();
    const Rect window{{}, director().windowSize()};
    const auto boxOf = [&](const std::string& image) {
        for (const ShownNode& shown : launcher->shownNodes()) {
            if (shown.sprite && shown.sprite->image().ends_with(image)) return shown.box;
        }
        throw std::runtime_error(image + " is not shown");
    };
    EXPECT_EQ(hud().worldPosition(), Vec2(30, 40));
    EXPECT_EQ(boxOf("Prosperon/bg.png"), window);
    const Rect topBar = boxOf("Store/top-bar.png");
    // The safe area starts at 40 and is 840 high, so its upper edge is at 880.
    EXPECT_EQ(topBar.top(), 880);
    EXPECT_EQ(topBar.size.width, window.size.width);

    const Ref<AlertView> alert = AlertView::create("Title", "Message", nullptr);
    alert->show();
    const auto* dimming = dynamic_cast<const ColorLayer*>(alert->children().front().get());
    ASSERT_NE(dimming, nullptr);
    // Compared in world coordinates, because the alert itself stands inside the inset area.
    EXPECT_EQ(dimming->worldTransform().apply(Rect{{}, dimming->contentSize()}), window);
    // The middle of the safe area: 30 + 480 / 2 = 270 and 40 + 840 / 2 = 460.
    EXPECT_EQ(boxOf("bg-sub-window-back.png").centre(), Vec2(270, 460));
}

}  // namespace
}  // namespace test
