/*
 * Plays the village panel through scripted taps, drags and waits, then inspects the node tree, the
 * stored level and the sounds. The level decides how many lands are shown and how wide they are,
 * with one creature on each. Walkers arrive on a timer of their own and cross the screen in
 * diagonal legs. Lengths are compared in design units, or multiplied by the device scale, so that
 * the tests do not depend on the screen.
 */
#include "modes/village/zan_game_node.h"

#include <set>

#include "modes/village/zan_human.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

class Village : public GameTest {
protected:
    void open() {
        launch();
        play("panel village");
    }

    ZANGameNode& village() { return *onHud<ZANGameNode>(); }

    // Looks at direct children only. Derived types match too, because of the dynamic cast.
    template <class T>
    static std::vector<T*> childrenOf(const Node& parent) {
        std::vector<T*> found;
        for (Node* child : parent.children()) {
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        }
        return found;
    }

    /// The design width of each land that is shown, having checked that one creature stands on it and on no other.
    std::vector<int> landWidths() {
        std::vector<int> widths;
        for (const Sprite* piece : childrenOf<Sprite>(village())) {
            // Other sprites share the parent, so lands are picked by their picture folder and
            // depth. Hidden lands stay in the tree and must carry no creature.
            if (!piece->image().starts_with(folder::kProductLand) || piece->zOrder() != 0) continue;
            EXPECT_EQ(childrenOf<ProductBody>(*piece).size(), piece->isVisible() ? 1u : 0u);
            if (piece->isVisible()) widths.push_back(std::lround(piece->scaledSize().width / deviceScale()));
        }
        return widths;
    }

    Label& levelLabel() { return *childrenOf<Label>(village()).at(0); }
};

TEST_F(Village, ButtonsChangeTheLevelAndTheLandsFollow) {
    open();
    play("wait 0.3");
    // The round brackets matter: this is seven times 300, whereas braces would make a list of the
    // two numbers.
    EXPECT_EQ(landWidths(), std::vector(7, 300));
    EXPECT_GE(levelLabel().boundingBox().bottom(), 0);

    struct Case {
        int from;
        std::string button;
        int to, lands, width;
    };
    // Lands follow the level in rounds of seven, so level 8 starts again with one and 21 shows
    // seven. Each button keeps only to the end it moves towards: "+1" turns 99 into 21 but -3 into
    // -2, and "-1" turns -2 into 1.
    for (const auto& [from, button, to, lands, width] : {Case{0, "-1", 1, 1, 500},
                                                         {1, "+1", 2, 2, 460},
                                                         {6, "+1", 7, 7, 300},
                                                         {7, "+1", 8, 1, 500},
                                                         {7, "-1", 6, 6, 320},
                                                         {-3, "+1", -2, 0, 0},
                                                         {-2, "-1", 1, 1, 500},
                                                         {99, "+1", 21, 7, 300}}) {
        SCOPED_TRACE(std::to_string(from) + button);
        ZANGameNode::updateUserLevel(from);
        // Drops the sounds made so far, so that only those of the coming tap are compared.
        takeSounds();
        play("tap-text " + button + "\nwait 0.3");
        EXPECT_EQ(storedSetting("UserLevel"), std::to_string(to));
        EXPECT_EQ(levelLabel().text(), std::to_string(to));
        EXPECT_EQ(landWidths(), std::vector(lands, width));
        EXPECT_THAT(takeSounds(), ElementsAre("level-up.mp3"));
    }

    // The last case left the level at 21, the upper end.
    play("tap-text +1");
    ZANGameNode::updateUserLevel(1);
    play("tap-text -1");
    EXPECT_THAT(takeSounds(), IsEmpty()) << "at either end a button does nothing";
}

TEST_F(Village, QuickLevelChangesSettleAndFreeTheOldCreatures) {
    storeSetting("UserLevel", "3");
    open();
    // A walker arrives every two seconds up to the fifth, so after 11 seconds the number of nodes
    // no longer grows by itself.
    play("wait 11");
    const int nodes = Node::liveCount();
    // The taps leave no time to settle in between, and end on the level they started from, so both
    // lands and nodes must match the start.
    play("repeat 6 tap-text +1\nrepeat 6 tap-text -1\nwait 0.3");
    EXPECT_EQ(landWidths(), std::vector(3, 430));
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(Village, ATouchSoundsAndLeavesAGlowForHalfASecond) {
    open();
    takeSounds();
    play("drag 400 800 300 700 0.2\nexpect-image glow-bar.png 1");
    // One sound and one feedback call for the whole drag: moving the finger adds none.
    EXPECT_THAT(takeSounds(), ElementsAre("village-button.mp3"));
    EXPECT_EQ(hostCalls("generateFeedback").size(), 1u);
    play("wait 0.4\nexpect-no-image glow-bar.png");
}

TEST_F(Village, FiveWalkersArriveAndTurnBeforeTheEdges) {
    storeSetting("UserLevel", "1");
    open();
    for (const std::size_t expected : {1, 2, 3, 4, 5, 5, 5}) {
        play("wait 2");
        EXPECT_EQ(childrenOf<ZANHuman>(village()).size(), expected);
    }

    const Rect bounds = director().safeArea().inset(20 * deviceScale());
    const Node& carrier = *childrenOf<ZANHuman>(village()).front()->children().front();
    std::set<std::pair<bool, bool>> headings;
    for (int step = 0; step < 100; ++step) {
        const Vec2 from = carrier.position();
        // Read before the step, because the picture already faces the way of the coming leg. A
        // negative scale means right.
        const bool facesRight = carrier.children().front()->scaleX() < 0;
        // One leg takes two seconds, so each step covers a whole one: 50 across and 25 up or down.
        director().step(2);
        const Vec2 moved = carrier.position() - from;
        EXPECT_EQ(Vec2(std::abs(moved.x), std::abs(moved.y)), Vec2(50, 25) * deviceScale());
        EXPECT_EQ(facesRight, moved.x > 0);
        EXPECT_TRUE(bounds.inset(1).contains(carrier.position()));
        headings.emplace(moved.x > 0, moved.y > 0);
    }
    // All four diagonals must occur, which shows that walkers turn at the sides as well as at the
    // top and bottom.
    EXPECT_EQ(headings.size(), 4u);
}

TEST_F(Village, AWalkerWithoutRoomStandsStill) {
    launch();
    // The margin of 20 becomes 140 at this scale, which leaves no room for a leg. The scale goes
    // back to 1 once the walker is made, as it is needed only then.
    application().deviceScale = 7;
    const ZANHuman* walker = hud().addChild(ZANHuman::create(9918));
    application().deviceScale = 1;
    play("wait 3");
    EXPECT_EQ(walker->children().front()->position(), Vec2(140, 140));
    EXPECT_EQ(countActions(*walker), 0);
}

}  // namespace
}  // namespace test
