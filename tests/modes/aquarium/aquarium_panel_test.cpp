/*
 * Plays the aquarium mode of the whole game from outside and compares what it shows, plays and
 * saves. A test writes its rows and settings first, calls `open`, then taps through scripts or
 * calls the panel directly. Coins, experience and fish live in the game's own storage, so the
 * checks read them back from there and not from the panel. Timing matters throughout: a check on
 * coins has to come before the fish pay, or count that payment in.
 */
#include "modes/aquarium/aquarium_panel.h"

#include <optional>

#include "ads/ads_show_button.h"
#include "app/resource_claim_animation.h"
#include "data/resources.h"
#include "engine/scene/inspection.h"
#include "modes/aquarium/bottom_panel.h"
#include "modes/aquarium/car.h"
#include "modes/aquarium/daily_bonus_reward_panel.h"
#include "modes/aquarium/plant_able_object.h"
#include "modes/aquarium/veltrun_panel.h"
#include "modes/tycoon/prosperon_panel.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

/// Fish first pay two seconds after `open`, so a test that is quicker has the coins to itself.
class AquariumMode : public GameTest {
protected:
    // Writes a fish as if it had been bought in an earlier session. Nothing is checked here: tests
    // pass tanks and slots that do not exist, or the same fish many times, on purpose.
    void saveFish(int fishId, int tank, int slot, int level = 1) {
        save("INSERT INTO my_plantableobject (plantableobjectid, aquarium, position, level) VALUES (" +
             testing::PrintToString(fishId) + ',' + testing::PrintToString(tank) + ',' + testing::PrintToString(slot) +
             ',' + testing::PrintToString(level) + ')');
    }

    void open() {
        launch();
        play("panel aquarium\nwait 0.1");
        // Its texts and its own pointer would count as shown under the tanks.
        ProsperonPanel::sharedManager()->setVisible(false);
        // Drops the sounds of the start, so that a later `takeSounds` can be compared with an
        // exact list.
        takeSounds();
    }

    // The wait lets the drawer finish its slide. A test that needs it halfway taps the tab itself
    // and waits less.
    void openShop() { play("tap-image btn-fishcollect.png\nwait 0.3"); }
    void closeShop() { play("tap 20 800\nwait 0.3"); }

    // The index is a place in `fishList`, not a fish id, and has to be below its size. The
    // position is read just before the tap.
    void tapFish(std::size_t index) {
        const Vec2 point = panel().fishList()[index]->worldPosition();
        play("tap " + std::to_string(point.x) + ' ' + std::to_string(point.y));
    }

    // Multiplying by zero and then adding gives the exact total, whatever was there before: 25
    // coins become 0, then 32.
    static void setCoins(const std::string& amount) {
        Resources::sharedManager()->addResource(Resources::kCoins, "0", Resources::MULTIPLICATION, false);
        Resources::sharedManager()->addResource(Resources::kCoins, amount, Resources::ADDITION, false);
    }

    static AquariumPanel& panel() { return *AquariumPanel::sharedManager(); }
    std::string savedCoins() { return save("SELECT amount FROM resources WHERE resid=1"); }
    std::string savedFish() {
        return save("SELECT plantableobjectid, aquarium, position, level FROM my_plantableobject");
    }

    // Returns the first match among the nodes on show, or null if there is none. The slash in
    // front keeps "1.png" from also matching "11.png".
    Sprite* shownSprite(const std::string& file) {
        for (const ShownNode& node : launcher->shownNodes()) {
            if (node.sprite && node.sprite->image().ends_with('/' + file)) return node.sprite;
        }
        return nullptr;
    }

    /// The picture that the pointer rests on, without its folders.
    std::string pointedAt() {
        const Sprite* pointer = shownSprite("btn-tutorial.png");
        if (!pointer) return "nothing";
        // The pointer hangs either on the picture itself or on a plain node whose first child is
        // the picture. A new kind of target has to keep one of these two shapes, or the lookup has
        // no sprite to name.
        const auto* target = dynamic_cast<Sprite*>(pointer->parent());
        if (!target) target = dynamic_cast<Sprite*>(pointer->parent()->children().front().get());
        return target->image().substr(target->image().rfind('/') + 1);
    }

    // The bar has to be on show. A sprite that is not a `Progress` makes the cast throw, which
    // fails the test.
    float experienceBar() { return dynamic_cast<Progress&>(*shownSprite("level-progress-bar.png")).percentage(); }
};

TEST_F(AquariumMode, PointerLeadsFromTheShopTabToTheFirstLevelUp) {
    open();
    EXPECT_EQ(pointedAt(), "btn-fishcollect.png");
    openShop();
    EXPECT_EQ(pointedAt(), "btn-ready-to-buy.png");
    play("tap-text Free");
    EXPECT_EQ(pointedAt(), "btn-fishcollect.png");
    closeShop();
    EXPECT_EQ(pointedAt(), "1.png");

    // The fish pays 3 a tap, so the first tap makes 35 and the second 38. The upgrade costs 35,
    // and only a sum above the price counts as enough.
    setCoins("32");
    tapFish(0);
    EXPECT_EQ(pointedAt(), "1.png") << "35 coins do not pay a price of 35";
    tapFish(0);
    EXPECT_EQ(pointedAt(), "btn-fishcollect.png");
    openShop();
    EXPECT_EQ(pointedAt(), "btn-upgrade.png");
    play("tap-text Upgrade");
    closeShop();
    EXPECT_EQ(pointedAt(), "1.png");

    openShop();
    EXPECT_EQ(pointedAt(), "btn-fishcollect.png") << "with nothing to buy, the way out";
    // The second fish costs 60, so 61 is the smallest sum that makes the pointer lead back to the
    // shop.
    setCoins("61");
    closeShop();
    EXPECT_EQ(pointedAt(), "btn-fishcollect.png");
    openShop();
    EXPECT_EQ(pointedAt(), "btn-ready-to-buy.png");
    play("tap-text Unlock");
    closeShop();
    EXPECT_EQ(pointedAt(), "nothing");

    // 250 is the whole limit of level 1, so the next tap on a fish brings out the level-up button
    // and no long earning is needed.
    AquariumPanel::setLevelExp("250");
    tapFish(1);
    EXPECT_EQ(pointedAt(), "level-btn.png");
    play(R"(tap-text "Level Up")");
    EXPECT_EQ(pointedAt(), "nothing");
    EXPECT_EQ(savedFish(), "1|0|0|2\n2|0|1|1");
}

TEST_F(AquariumMode, PointerComesBackWithARowThatWasScrolledAway) {
    open();
    openShop();
    // The row with the pointer leaves the list, and the pointer goes with it. It has to be put
    // back when the row returns.
    play("drag 200 50 200 450 0.3\nwait 1\nexpect-no-text Free");
    EXPECT_EQ(pointedAt(), "nothing");
    play("repeat 3 drag 200 50 200 -900 0.2\nwait 1");
    EXPECT_EQ(pointedAt(), "btn-ready-to-buy.png");

    const Sprite* pointer = shownSprite("btn-tutorial.png");
    // Asking again for a row that already has the pointer must keep the same sprite with one
    // running action, not stack a second one on it.
    panel().loadTutorial(AquariumPanel::kFirstRow);
    EXPECT_EQ(shownSprite("btn-tutorial.png"), pointer);
    EXPECT_EQ(pointer->actionCount(), 1);
}

TEST_F(AquariumMode, PointerStaysOnTheOnlyFishOfACatalogue) {
    // With one fish in the catalogue and that fish owned, there is no next one to unlock. Even
    // 9999 coins must not send the pointer to the shop, and inside the shop it shows the way out.
    sql(ownAsset("Database/scores-A.sqlite"), "DELETE FROM fish_info WHERE fish_id > 1");
    saveFish(1, 0, 0, 2);
    save("UPDATE resources SET amount='9999'");
    open();
    EXPECT_EQ(pointedAt(), "1.png");
    openShop();
    EXPECT_EQ(pointedAt(), "btn-fishcollect.png");
}

TEST_F(AquariumMode, ShopRefusesWithoutCharging) {
    open();
    openShop();
    // Even a free fish needs more coins than its price, so with none at all it is refused.
    setCoins("0");
    takeSounds();
    play(R"(tap-text Free
            expect-text "Not Enough Coin" 1)");
    EXPECT_THAT(takeSounds(), ElementsAre("not-enough-coin.mp3"));

    setCoins("1000");
    play("tap-text 60\ntap-text Free\ntap-text 250");
    EXPECT_THAT(takeSounds(), ElementsAre("buy-from-market.mp3")) << "only the first row on sale reacts";
    // The upgrade from level 1 costs 35 and leaves 965 of the 1000 coins. The tap on the locked
    // row must take nothing more and must name the level as the reason, not the coins.
    play(R"(tap-text Upgrade
            tap-text Unlock 3
            expect-text "Unlock's at level 2" 1
            expect-no-text "Not Enough Coin")");
    EXPECT_EQ(savedCoins(), "965");

    // 40 is the next upgrade of the free fish, 30 + 5 * 2 at level 2. Holding exactly the price is
    // refused, and the coins stay as they were.
    for (const char* price : {"40", "250"}) {
        setCoins(price);
        play(std::string("tap-text ") + price + "\nexpect-text \"Not Enough Coin\" 1");
        EXPECT_EQ(savedCoins(), price);
    }
    EXPECT_EQ(savedFish(), "1|0|0|2");
}

TEST_F(AquariumMode, UpgradeShowsAtOnceInAListThatStaysWhereItWas) {
    for (int fish = 0; fish < 8; ++fish) saveFish(fish + 1, fish / 3, fish % 3);
    open();
    setCoins("100000");
    openShop();
    // The names at the top of the list must be gone both before and after the purchase: a list
    // that jumped back to its start on refresh would show them again. The upgrade takes 100000 -
    // 96550 = 3450 coins, shown as 3.4K.
    play(R"(drag 200 20 200 460 0.2
            tap 60 200
            expect-no-text Neon*
            tap-text 3.4K
            expect-no-text Neon*
            expect-text "Upgrade Level 2" 1
            expect-text "72 Coin P/S"
            expect-text 3.9K)");
    EXPECT_EQ(savedCoins(), "96550");
    EXPECT_THAT(savedFish(), HasSubstr("6|1|2|2"));
}

TEST_F(AquariumMode, DrawerClosesOnlyFromOutsideAndNeverStopsHalfway) {
    open();
    const float restingTab = shownSprite("btn-fishcollect.png")->worldPosition().y;
    // The second tap comes while the drawer is still on its way up. It has to turn back all the
    // way to the resting height, and the pointer has to return to the tab.
    play("tap-image btn-fishcollect.png\nwait 0.1");
    closeShop();
    EXPECT_FLOAT_EQ(shownSprite("btn-fishcollect.png")->worldPosition().y, restingTab);
    EXPECT_EQ(pointedAt(), "btn-fishcollect.png");

    openShop();
    play(R"(tap-text "Fish Collection"
            tap 10 200
            wait 0.3
            expect-text Goldfish
            tap-image btn-fishcollect.png
            wait 0.3
            expect-no-text Goldfish)");
}

TEST_F(AquariumMode, FishWithoutASlotIsLeftAloneAndItsPlaceIsFilledFirst) {
    // Tanks run from 0 to 9 and slots from 0 to 2, so the first and third fish have no place: they
    // are not drawn and do not level up. The new ones take tank 0 slot 0, tank 0 slot 2 and then
    // tank 1 slot 0, around the fish in slot 1.
    saveFish(1, 10, 0);
    saveFish(2, 0, 1);
    saveFish(3, 0, -1);
    open();
    play("expect-image FishIcon/*.png 1");
    for (const int fishId : {4, 5, 6}) panel().addFishById(fishId);
    panel().allFishLevelUp();
    EXPECT_EQ(savedFish(), "1|10|0|1\n2|0|1|2\n3|0|-1|1\n4|0|0|2\n5|0|2|2\n6|1|0|2");
}

TEST_F(AquariumMode, FullTanksRefuseAPurchaseAndKeepTheirActionsSteady) {
    for (int fish = 0; fish < 30; ++fish) saveFish(2, fish / 3, fish % 3);
    open();
    openShop();
    play("drag 200 20 200 3080 0.5\ntap 60 200");
    play(R"(tap-text Free
            expect-text "All Tanks Are Full")");
    // The second way to add a fish has to respect the thirty slots too. The coins are read before
    // the first payment, so 25 means that nothing was charged.
    panel().btnAddPlantCallBack();
    EXPECT_EQ(panel().fishList().size(), 30u);
    EXPECT_EQ(savedCoins(), "25");

    // Twenty seconds are ten whole rounds of payment, so both counts fall at the same point of a
    // round. A higher second count would mean that each round leaves actions behind.
    play("wait 2");
    const int actions = countActions(panel());
    play("wait 20");
    EXPECT_EQ(countActions(panel()), actions);
}

TEST_F(AquariumMode, TrialFishFollowThePlantMarkerUntilTheTanksAreFull) {
    for (int fish = 0; fish < 28; ++fish) saveFish(2, fish / 3, fish % 3);
    open();
    // A reference to the panel's own list, so `back` is the newest fish after each call. Two slots
    // are free at the start: the first trial fish goes to the marker, the second to the ordinary
    // place of slot 2, and the marker is then taken off. Trial fish are never saved, hence 28
    // rows.
    const std::vector<PlantAbleObject*>& fish = panel().fishList();
    const Ref<Node> marker = fish.front()->parent()->addChildAt({7, 9}, Node::create());
    panel().plantMarker = marker;
    panel().btnAddPlantCallBack();
    EXPECT_EQ(fish.back()->position(), Vec2(7, 9));
    panel().btnAddPlantCallBack();
    EXPECT_EQ(fish.back()->position().x, fish[2]->position().x);
    EXPECT_EQ(fish.back()->record().plantableobjectid, 6);
    EXPECT_FALSE(marker->parent());
    EXPECT_EQ(save("SELECT count(*) FROM my_plantableobject"), "28");
}

TEST_F(AquariumMode, FishPayEveryTwoSecondsAndWhenTapped) {
    saveFish(1, 0, 0, 10);
    open();
    // With the 0.1 seconds of `open` this makes 1.9, just short of the first payment. The next 0.2
    // pass it, and the tap beside the fish adds nothing: 25 + 30 = 55.
    play("wait 1.8");
    EXPECT_EQ(savedCoins(), "25");
    play("wait 0.2\nexpect-text +30 1\ntap 30 700");
    EXPECT_EQ(savedCoins(), "55");

    panel().doubleIncome = true;
    tapFish(0);
    play("expect-text +30x2");
    EXPECT_THAT(takeSounds(), ElementsAre("tap.mp3"));
    EXPECT_EQ(savedCoins(), "115");
    EXPECT_EQ(storedSetting("aquariumUserLevelExp"), "60");
    // A hundredth of the limit 250 is cut to 2, and 29 steps of 2 lie strictly below 60.
    EXPECT_EQ(experienceBar(), 29);
}

TEST_F(AquariumMode, ExperienceStopsAtTheLimitUntilTheLevelUpIsTaken) {
    saveFish(1, 0, 0, 10);
    storeSetting("aquariumUserLevelExp", "240");
    open();
    EXPECT_EQ(experienceBar(), 99);
    // The first tap takes 240 to 270, past the limit of 250, but the button appears only with a
    // later tap. Those later taps add no experience, so it stays at 270.
    tapFish(0);
    play(R"(expect-no-text "Level Up")");
    for (int tap = 0; tap < 2; ++tap) tapFish(0);
    EXPECT_EQ(storedSetting("aquariumUserLevelExp"), "270");
    EXPECT_NE(AdsShowButton::sharedManager()->parent(), &hud());

    setCoins("0");
    play(R"(expect-text "Level Up" 1
            tap-text "Level Up"
            expect-text "Level 2"
            expect-no-image level-up-glow.png)");
    EXPECT_EQ(savedCoins(), "50");
    EXPECT_EQ(storedSetting("aquariumUserLevel"), "2");
    EXPECT_EQ(storedSetting("aquariumUserLevelExp"), "0");
    EXPECT_EQ(AdsShowButton::sharedManager()->parent(), &hud());
}

TEST_F(AquariumMode, ReturningPlayerFindsTheLevelUpAndTheSideButtons) {
    storeSetting("aquariumUserLevel", "2");
    storeSetting("aquariumUserLevelExp", "4000");
    open();
    EXPECT_EQ(AdsShowButton::sharedManager()->parent(), &hud());
    play(R"(tap-text "Level Up"
            expect-text 200
            tap 20 300)");
    // The 25 coins of a new game plus the 200 that level 2 pays. The experience was exactly at the
    // limit, which is enough for the button to be there from the start.
    EXPECT_EQ(savedCoins(), "225");
    EXPECT_TRUE(onHud<ResourceClaimAnimation>());
    EXPECT_TRUE(onHud<DailyBonusRewardPanel>()) << "only OK closes it";
    play("tap-text OK");
    EXPECT_FALSE(onHud<DailyBonusRewardPanel>());
    EXPECT_THAT(takeSounds(), ElementsAre("auto-reward-collect.mp3", "market-cross.mp3"));
    play(R"(await-text "Collect *" 45)");
}

TEST_F(AquariumMode, MarkerAndTimedRewardFollowTheFish) {
    saveFish(1, 0, 0, 20);
    saveFish(3, 0, 1);
    open();
    // The one cheap thing left is the second fish at 60. The larger sum comes first, so that the
    // second pass also shows the marker being taken away.
    for (auto [coins, isMarked] : {std::pair{"61", true}, {"60", false}}) {
        setCoins(coins);
        panel().checkMarkerIcon();
        EXPECT_EQ(shownSprite("dot-icon.png") != nullptr, isMarked) << coins;
    }
    panel().coinReward(2);
    play("expect-text +4.3K");
    // The 60 coins left by the loop plus a reward of 4320, which the label shortens to 4.3K.
    EXPECT_EQ(savedCoins(), "4380");
}

TEST_F(AquariumMode, MarkerGoesOutWhenTheLastFishReachesTheTop) {
    // All thirty fish of the shop fill the thirty slots, and the first is a level below the highest.
    for (int fish = 0; fish < 30; ++fish) saveFish(fish + 1, fish / 3, fish % 3, fish == 0 ? 4999 : 5000);
    // More than a level at the top would cost: such prices run to some hundreds of digits.
    save("UPDATE resources SET amount='1" + std::string(2000, '0') + "' WHERE resid=1");
    open();
    ASSERT_THAT(panel().unownedFish(), IsEmpty());
    panel().checkMarkerIcon();
    EXPECT_TRUE(shownSprite("dot-icon.png")) << "the first fish can still go up";

    openShop();
    // The only purchase left. The coins still cover any price afterwards, so the marker can go out
    // only because every fish is at the top.
    play("tap-image btn-upgrade.png 1");
    closeShop();
    ASSERT_EQ(save("SELECT min(level) FROM my_plantableobject"), "5000");
    panel().checkMarkerIcon();
    EXPECT_FALSE(shownSprite("dot-icon.png")) << "nothing is left to buy";
}

TEST_F(AquariumMode, TrafficPanelTakesEveryTouchThatNoCarTakes) {
    open();
    play("panel traffic");
    VeltrunPanel& traffic = *VeltrunPanel::sharedManager();
    Car* car = traffic.addChildAt({200, 400}, Car::create(1, true));
    car->setContentSize({50, 50});
    car->setTouchEnable();
    play("tap 225 425");
    EXPECT_FALSE(traffic.isStarted());
    // The traffic panel lies over the aquarium, so this tap on the tab starts the traffic and the
    // drawer stays shut.
    openShop();
    EXPECT_TRUE(traffic.isStarted());
    play("expect-no-text Goldfish");
}

class AquariumScreens : public AquariumMode, public testing::WithParamInterface<Screen> {};

// Scrolls the tanks through their whole range and taps every fish on the way that is neither behind the drawer nor
// on the level badge.
TEST_P(AquariumScreens, AFishUnderTheBarOrInAnInsetTakesNoTap) {
    // Fills all thirty slots, so that there are fish at every height while the view scrolls.
    for (int tank = 0; tank < 10; ++tank) {
        for (int slot = 0; slot < 3; ++slot) saveFish(1, tank, slot);
    }
    const Screen& screen = GetParam();
    useScreen(screen);
    open();
    const Rect safeArea = screen.freeArea();
    ScrollView* view = scrollViewIn(panel());
    ASSERT_NE(view, nullptr);

    int fired = 0;
    int refused = 0;
    scrollThrough(*view, 17, [&] {
        play("wait 0.05");
        std::optional<Rect> bar;
        std::optional<Rect> tab;
        std::optional<Rect> badge;
        for (const ShownNode& shown : launcher->shownNodes()) {
            if (!shown.sprite) continue;
            const std::string& image = shown.sprite->image();
            if (image.ends_with("top-bar.png")) bar = shown.box;
            if (image.ends_with("btn-fishcollect.png")) tab = shown.box;
            if (image.ends_with("level-btn.png")) badge = shown.box;
        }
        ASSERT_TRUE(bar && tab && badge);
        // The part of the screen where a fish may take a tap: inside the safe area and below the
        // bar.
        const Rect open = Rect::between(safeArea.origin, {safeArea.right(), bar->bottom()});
        for (const PlantAbleObject* fish : panel().fishList()) {
            const Vec2 point = fish->worldPosition();
            // The bar's own level badge takes a tap on it.
            if (!Rect{{}, screen.frame}.contains(point) || badge->contains(point)) continue;
            if (point.y < tab->top()) continue;
            const bool isHidden = !open.contains(point);
            // Empties the list, so that what is heard next comes from this tap alone. One
            // "tap.mp3" is expected exactly when the fish is in the open part.
            takeSounds();
            play("tap " + std::to_string(point.x) + ' ' + std::to_string(point.y));
            const auto heard = takeSounds();
            EXPECT_EQ(heard == std::vector<std::string>{"tap.mp3"}, !isHidden)
                << point.y << testing::PrintToString(heard);
            ++(isHidden ? refused : fired);
        }
    });
    // Without these counts the test would also pass if the scrolling never brought a fish into the
    // open or under the bar.
    EXPECT_GT(fired, 5);
    EXPECT_GT(refused, 2);
}

// Runs the test on a screen without insets and on two with a home bar, one of them larger.
INSTANTIATE_TEST_SUITE_P(AquariumMode, AquariumScreens,
                         testing::Values(screens::kWhole540x960, screens::kHomeBar540x960, screens::kHomeBar1080x2400),
                         screenName);

}  // namespace
}  // namespace test
