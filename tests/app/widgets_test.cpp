/*
 * Plays touches and timed steps on widgets that stand over the running game, and checks the taps
 * they count, the nodes they leave behind and the pixels they draw. The fixture starts the game
 * and lays a panel on its HUD, and most widgets are added to that panel, while windows and alerts
 * go above it or show themselves. Buttons made by the fixture share one tap counter, so a test
 * that needs separate results has to set it back in between. Most touches are script steps given
 * to play(); a finger that must stay down is sent to the director directly.
 */
#include "app/alert_view.h"
#include "app/resource_claim_animation.h"
#include "app/scrollable_button.h"
#include "app/store_panel.h"
#include "engine/render/image.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

/// A blank panel over the game, for widgets to stand on.
class Widgets : public GameTest {
protected:
    void SetUp() override {
        launch();
        stage = hud().addChild(StorePanel::create(), 500);
        stage->setTouchEnable();
        // Drops the sounds made so far, so that a test can compare the whole list with what it
        // caused itself.
        takeSounds();
    }

    ScrollableButton* addButton(Vec2 position, const std::string& image = kAlertButtonImage) {
        ScrollableButton* button = stage->addChildAt(position, ScrollableButton::create(image));
        button->setCallback([this](Node*) { ++taps; });
        return button;
    }

    StorePanel* stage = nullptr;
    int taps = 0;
};

TEST_F(Widgets, ListButtonFiresUnlessSwipedOutsideItsAreaOrOnAnEmptyPixel) {
    ScrollableButton* button = addButton({200, 400}, "Images/ResourceBar/coins.png");
    // A slow drag of 15 each way still counts as a tap. A drag of 100 does not, and neither does
    // one of only 20 within 0.03 seconds, which is a fast swipe.
    for (const auto& [step, fires] : {std::pair{"tap 200 400", 1},
                                      {"drag 200 400 215 415 1", 1},
                                      {"drag 200 400 200 500 1", 0},
                                      {"drag 200 400 200 420 0.03", 0},
                                      {"tap 175 375", 1}}) {
        play(step);
        // Reads the count and sets it back to 0, so that each step is judged alone.
        EXPECT_EQ(std::exchange(taps, 0), fires) << step;
        EXPECT_EQ(button->getImage()->color(), kWhite) << step;
    }
    // The same point fired in the last step above, so only the alpha detection can make the
    // difference.
    button->enableAlphaDetection();
    play("tap 175 375");
    button->setAreaRect(*stage, {{0, 0}, {540, 390}});
    play("tap 200 385");
    EXPECT_EQ(taps, 0);
}

TEST_F(Widgets, OneListButtonIsPressedAtATimeAndARemovedOneLetsGo) {
    ScrollableButton* held = addButton({150, 400});
    ScrollableButton* other = addButton({400, 400});
    // Finger 1 stays down on the first button while play() taps the second one, which must not
    // react as long as the first is pressed.
    director().touches().begin({150, 400}, 1);
    EXPECT_EQ(held->getImage()->color(), grey(166));
    play("tap 400 400");
    EXPECT_EQ(taps, 0);

    // The finger is still down here. Removing its button must end the press, or the second button
    // would stay blocked.
    held->removeFromParent();
    // The button removes itself inside its own callback, so it has to outlive that call, and a new
    // button in its place must work at once. These two taps make the 2 below; the late end of
    // finger 1 adds none.
    other->setCallback([this](Node* sender) {
        sender->removeFromParent();
        ++taps;
    });
    play("tap 400 400");
    addButton({400, 400});
    play("tap 400 400");
    director().touches().end({150, 400}, 1);
    EXPECT_EQ(taps, 2);
}

TEST_F(Widgets, SmallWindowClosesByWhereATouchEnds) {
    // The test's own reference keeps the window alive after it has closed, so that its parent and
    // children can still be looked at.
    const Ref<StorePanel> window = StorePanel::create();
    window->initWithSmallWindow();
    window->loadSmallBackground("Images/Store/bg-sub-window-back.png");
    window->loadTitle("First");
    window->loadTitle("Second");
    hud().addChild(window, 600);
    // The first drag starts outside and ends inside, which leaves the window open. The second
    // starts inside and ends outside, which closes it. The second title has replaced the first.
    play(R"(expect-no-text First
            drag 10 10 270 480 0.1
            expect-text Second
            drag 270 480 10 10 0.1)");
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_THAT(window->children(), IsEmpty());
}

TEST_F(Widgets, AlertReportsItsButtonsButNotItsCrossOrATapOutside) {
    struct : AlertViewDelegate {
        std::vector<std::pair<int, int>> reports;
        void alertViewCallBack(int alertTag, int buttonIndex) override { reports.emplace_back(alertTag, buttonIndex); }
    } delegate;

    for (const std::string step : {"tap-text No", "tap-image btn-cross-normal.png", "tap 10 10"}) {
        const Ref<AlertView> alert = AlertView::create("Title", "A message that is long enough to wrap", &delegate);
        alert->addButtonWithTitle("Yes");
        alert->addButtonWithTitle("No");
        alert->show();
        // The first tap hits the message itself, which "A*" matches, and must leave the alert
        // open. Only the step then closes it.
        play("tap-text A*\n expect-text Title\n" + step + "\n expect-no-text Title");
    }
    // Only the tap on No is reported: index 1, as buttons count from 0 in the order they were
    // added, with the tag -1 of an alert that was given none.
    EXPECT_THAT(delegate.reports, ElementsAre(std::pair(-1, 1)));
    EXPECT_THAT(takeSounds(), ElementsAre("market-cross.mp3", "market-cross.mp3"));

    // Without a delegate and without added buttons the alert still offers OK and closes by it.
    AlertView::create("Title", "Message", nullptr)->show();
    play("tap-text OK\n expect-no-text Title");
}

TEST_F(Widgets, ClaimAnimationFliesOneToTenIconsAndLeaves) {
    // The number of icons is kept between 1 and 10: 25 gives 10, 3 stays 3 and -1 gives 1. After
    // the second wait the panel must be empty again, which also readies it for the next round.
    for (const auto& [count, icons] : {std::pair{25, "10"}, {3, "3"}, {-1, "1"}}) {
        stage->addChild(
            ResourceClaimAnimation::create(ResourceClaimAnimation::kStar, count, Vec2(270, 300), Vec2(270, 900)));
        play(std::string("wait 0.6\n expect-image star.png ") + icons + "\n wait 1");
        EXPECT_THAT(stage->children(), IsEmpty());
    }
}

TEST_F(Widgets, ResourceWidgetShowsItsAmountAndFallsBackToThePlaceholder) {
    stage->addChildAt({270, 500}, StorePanel::loadResourceScorBar(1, "1234"));
    stage->addChildAt({270, 400}, StorePanel::loadResourceScorBar(3));
    stage->addChildAt({270, 300}, StorePanel::loadResourceScorBar(99));
    // The amount 1234 is shown as 1.2K, and the number behind an image is how many of it must be
    // on screen.
    play(R"(expect-text 1.2K
            expect-image coins-progress-bar.png 1
            expect-image health-progress-bar-back.png 1
            expect-image placeholder.png 2)");
}

TEST_F(Widgets, GreyShaderTakesTheColourOutUntilItIsReset) {
    stage->loadTopBar();
    stage->loadBottomBar();
    stage->loadBackground();
    Sprite* sprite =
        stage->addChildAt({270, 480}, StorePanel::cropImage(kAlertButtonImage, {0.4f, 0.4f}, {20, 20}, false));
    const Pixel colored = director().capture().at(270, 480);
    StorePanel::addShader(*sprite);
    const Pixel greyed = director().capture().at(270, 480);
    // Red and blue must differ at first, or their being equal under the shader would prove
    // nothing.
    EXPECT_NE(colored.red, colored.blue);
    EXPECT_EQ(greyed.red, greyed.blue);
    StorePanel::resetShader(*sprite);
    EXPECT_NEAR(director().capture().at(270, 480).blue, colored.blue, 1);
}

}  // namespace
}  // namespace test
