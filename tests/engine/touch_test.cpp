/*
 * Checks which nodes a touch reaches, how menus and buttons react to it, and how a table view
 * scrolls, clips and reuses its rows. Touches go straight to the director's dispatcher, and
 * listeners and menu items note their names in events, so the order of names shows who was asked
 * and how each touch ended. Coordinates have y pointing up, and the test images are 40 by 40.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/table_view.h"
#include "tests/engine/engine_test.h"

namespace test {
namespace {

class EngineTouch : public EngineTest {
protected:
    /// A node that claims every touch and notes how it goes on.
    Node* addListener(Node* parent, const std::string& name, int z = 0, bool swallows = false) {
        Node* node = parent->addChild(Node::create(), z);
        node->addTouchListener({.swallows = swallows,
                                .began = [this, name](const Touch&) { return note(name)(), true; },
                                .ended = [this, name](const Touch&) { note(name + " ended")(); },
                                .cancelled = [this, name](const Touch&) { note(name + " cancelled")(); }});
        return node;
    }

    Ref<MenuItem> item(const std::string& name) {
        Ref<MenuItem> made = MenuItem::create("white.png", "red.png");
        made->setCallback([this, name](Node*) { note(name)(); });
        return made;
    }

    TouchDispatcher& touches = director.touches();
};

TEST_F(EngineTouch, GoesAgainstTheDrawingOrderUntilSwallowed) {
    addListener(scene, "never reached", -2);
    Node* parent = addListener(scene, "parent");
    addListener(parent, "high", 5);
    addListener(parent, "behind", -1);
    addListener(parent, "older");
    addListener(parent, "newer");
    addListener(scene, "swallower", -1, true);
    touches.begin({1, 1});
    // Children with a negative z are drawn before their parent, so "behind" is asked after
    // "parent". The swallower at -1 then keeps the touch from the node at -2.
    EXPECT_THAT(events, ElementsAre("high", "newer", "older", "parent", "behind", "swallower"));
}

TEST_F(EngineTouch, SkipsWhatIsHiddenOrOutsideTheSceneAndCancelsWhatBecomesSo) {
    Node* hidden = addListener(scene, "hidden");
    addListener(hidden, "under hidden");
    hidden->setVisible(false);
    const Ref<Node> outside = addListener(Node::create(), "outside");
    Node* leaving = addListener(scene, "leaving");
    addListener(scene, "staying");
    touches.begin({1, 1});
    EXPECT_THAT(takeEvents(), ElementsAre("staying", "leaving"));

    leaving->removeFromParent();
    runFrames(1);
    touches.end({1, 1});
    EXPECT_THAT(takeEvents(), ElementsAre("leaving cancelled", "staying ended"));

    director.addKeyListener(scene, [&](KeyCode) { note("key")(); });
    touches.begin({1, 1});
    // The open touch ends as cancelled, and the tap and key release made while stopped must leave
    // no event.
    director.stopAnimation();
    tap({1, 1});
    director.releaseKey(KeyCode::Back);
    director.startAnimation();
    director.releaseKey(KeyCode::Back);
    EXPECT_THAT(takeEvents(), ElementsAre("staying", "staying cancelled", "key"));
}

TEST_F(EngineTouch, AHandlerMayRemoveTheOtherClaimants) {
    addListener(scene, "behind");
    scene->addChild(Node::create())
        ->addTouchListener({.swallows = false,
                            .began = [](const Touch&) { return true; },
                            .ended = [&](const Touch&) { scene->removeAllChildren(); }});
    tap({1, 1});
    EXPECT_THAT(events, ElementsAre("behind", "behind cancelled"));
}

TEST_F(EngineTouch, AMenuCentresItsItemsAndActivatesTheOneUnderTheLiftedFinger) {
    addListener(scene, "behind");
    const Ref<MenuItem> upper = item("upper");
    Menu* menu = scene->addChild(Menu::create(upper, item("lower")));
    menu->alignVertically(20);
    // Two items of 40 with a gap of 20 have centres 60 apart, so they lie 30 above and below the
    // middle at 200.
    EXPECT_EQ(upper->worldPosition(), Vec2(200, 230));

    touches.begin({200, 230});
    drawFrame();
    EXPECT_EQ(pixelAt(200, 230), kRedPixel);
    touches.move({200, 170});
    touches.end({200, 170});
    touches.begin({200, 230});
    touches.end({300, 230});
    // This hits the gap between the items, from 190 to 210, so the touch falls through to
    // "behind". Touches that begin on an item do not.
    tap({200, 200});
    EXPECT_THAT(events, ElementsAre("lower", "behind", "behind ended"));

    menu->setColor({0, 255, 0});
    drawFrame();
    EXPECT_EQ(pixelAt(200, 230), kGreenPixel);
    EXPECT_EQ(pixelAt(200, 170), kGreenPixel);
}

TEST_F(EngineTouch, AButtonUnderATurnedAndScaledParentIsHitWhereItIsDrawn) {
    Node* parent = scene->addChildAt({100, 300}, Node::create());
    parent->setRotation(90);
    parent->setScale(2);
    std::vector<TouchPhase> phases;
    parent->addChildAt({50, 0}, Button::create("white.png", "red.png"))->setTouchHandler([&](Node*, TouchPhase phase) {
        phases.push_back(phase);
    });
    drawFrame();
    // The offset of 50 doubles to 100 and turns clockwise to point down, from (100, 300) to (100,
    // 200). The image doubles to 80, so it covers x 60 to 140 and y 160 to 240.
    EXPECT_EQ(litArea(), (Rect{{60, 160}, {80, 80}}));

    tap({141, 200});
    tap({139, 161});
    // The finger ends at 250, above the button's edge at 240, so lifting it there cancels.
    dragOver(1, {100, 200}, {100, 250});
    touches.end({100, 250});
    using enum TouchPhase;
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Moved, Cancelled));
}

/// A view from (100, 100) to (300, 300) onto twenty rows of 50, scrolled to its top.
class EngineScrolling : public EngineTouch, public TableSource {
protected:
    // The view's height less that of the content: 200 - 20 * 50. Scrolling towards the last row
    // raises the offset to 0.
    static constexpr float kTop = -800;

    EngineScrolling() { table->reloadData(); }

    int cellCount() const override { return rowCount; }
    Size cellSize() const override { return {200, 50}; }
    void fillCell(Node& cell, int index) override {
        cell.addChildAt({20, 25}, Menu::create(item("row " + std::to_string(index))));
    }

    float offset() const { return table->contentOffset().y; }

    int rowCount = 20;
    Ref<TableView> table = scene->addChildAt({100, 100}, TableView::create(this, Size{200, 200}));
};

TEST_F(EngineScrolling, FollowsTheFingerAndCoastsOnlyAfterAFling) {
    dragOver(10, {200, 150}, {200, 250});
    EXPECT_NEAR(offset(), kTop + 100, 0.01);
    runSeconds(0.5);
    touches.end({200, 250});
    runSeconds(1);
    EXPECT_NEAR(offset(), kTop + 100, 0.01);

    dragOver(10, {200, 150}, {200, 250});
    touches.end({200, 250});
    runSeconds(3);
    const float rest = offset();
    // The two drags account for 200, so at least 100 more must come from coasting.
    EXPECT_GT(rest, kTop + 300);
    runSeconds(1);
    EXPECT_EQ(offset(), rest);

    touches.turnWheel({50, 200}, 1);
    runSeconds(1);
    EXPECT_EQ(offset(), rest);
    touches.turnWheel({200, 200}, 1);
    runSeconds(1);
    EXPECT_LT(offset(), rest - 20);
}

TEST_F(EngineScrolling, SpringsBackFromBeyondItsEndOrStopsThere) {
    // Leaving the scene ends a node's schedules, which must not leave the view stuck on its return.
    table->removeFromParent();
    scene->addChild(table);
    dragOver(10, {200, 250}, {200, 150});
    EXPECT_LT(offset(), kTop - 20);
    touches.end({200, 150});
    runSeconds(2);
    EXPECT_EQ(offset(), kTop);

    table->setBounceable(false);
    dragOver(10, {200, 250}, {200, 150});
    EXPECT_EQ(offset(), kTop);
    table->setTouchEnabled(false);
    dragOver(10, {200, 150}, {200, 250});
    EXPECT_EQ(offset(), kTop);
}

TEST_F(EngineScrolling, ContentIsNeitherDrawnNorTouchedOutsideTheWindow) {
    table->setContentOffset({0, kTop + 25});
    drawFrame();
    EXPECT_EQ(litArea(), (Rect{{100, 100}, {40, 200}}));
    // Half a row of scrolling puts the item of row 0 at y 280 to 320 and that of row 4 at 80 to
    // 120. The window cuts both at 300 and 100, so only the taps at 295 and 105 count.
    for (const float y : {305.0f, 295.0f, 105.0f, 95.0f}) tap({120, y});
    EXPECT_THAT(events, ElementsAre("row 0", "row 4"));
}

TEST_F(EngineScrolling, ATableBuildsOnlyTheRowsInViewAndKeepsItsPlaceOnReloading) {
    runFrames(1);
    const int nodes = Node::liveCount();
    for (float y = kTop; y <= 0; y += 10) table->setContentOffset({0, y});
    runFrames(1);
    EXPECT_EQ(table->container()->children().size(), 4u);
    // Between whole rows five are in view, but a fifth one kept with its menu and item would add
    // at least three nodes.
    EXPECT_LE(Node::liveCount(), nodes + 1);
    tap({120, 125});

    rowCount = 30;
    table->reloadData();
    // The distance from the top is kept, not the offset: with 30 rows, -1300 + 800 = -500 still
    // shows row 19 here.
    tap({120, 125});

    rowCount = 2;
    table->reloadData();
    // Two rows fill only 100 of the 200, and the view has to settle with row 0 at its top, from
    // 250 to 300.
    runSeconds(2);
    tap({120, 275});
    EXPECT_THAT(events, ElementsAre("row 19", "row 19", "row 0"));
}

}  // namespace
}  // namespace test
