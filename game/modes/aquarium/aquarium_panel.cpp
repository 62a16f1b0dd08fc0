/*
 * Builds the tanks, fills them with the saved fish and runs the shop drawer. `fishList_` is the
 * shared state: free slots, fish still for sale, rewards and the shop dot are all worked out from
 * it. A bought fish is placed on screen first and saved after, and is taken back when the save
 * refuses it. Tanks must exist before fish are placed, and the drawer before it is slid.
 */
#include "modes/aquarium/aquarium_panel.h"

#include <algorithm>

#include "ads/reward_pop_up.h"
#include "app/layout.h"
#include "data/custom_math.h"
#include "data/resources.h"
#include "modes/aquarium/aquarium.h"
#include "modes/aquarium/bottom_panel.h"
#include "modes/aquarium/plant_able_object.h"

namespace game {
namespace {

constexpr int kTankCount = 10;
constexpr int kIncomesPerMinute = 30;
constexpr std::size_t kTrialFishKinds = 6;

constexpr const char* kSlideAction = "slide";
constexpr float kSlideSeconds = 0.25f;
/// Design units of the tab that are tucked behind the drawer.
constexpr float kTabOverlap = 35;

// Rows that fail this are not placed and do not enter `fishList_`, which lets `positionOf` index
// the tanks without a check of its own.
bool hasValidSlot(const DBPlantAbleObject& record) {
    return record.aquarium >= 0 && record.aquarium < kTankCount && record.position >= 0 &&
           record.position < Aquarium::slotCount;
}

}  // namespace

// The level is caught up before the parts that could show it are built, and the tanks come before
// the fish, whose positions are read from them.
bool AquariumPanel::init() {
    if (!initWithTouch()) return false;
    catchUpWithSave();
    loadScrollScreen();
    loadAquarium();
    loadPlantAbleObject();
    loadShopItem();
    loadTopBar();
    run(call([this] { loadBottomBar(); }));
    return true;
}

void AquariumPanel::loadScrollScreen() {
    tankContainer_ = Node::create();
    tankScroll_ = addChild(createWindowScrollView(tankContainer_));
    tankScroll_->setBounceable(false);
}

void AquariumPanel::loadAquarium() {
    float top = 0;
    for (int index = 0; index < kTankCount; ++index) {
        // Sceneries repeat in turn: indexes 0, 1, 2 and 3 give 1, 2, 3 and 1.
        Aquarium* tank = tankContainer_->addChild(Aquarium::create(index % Aquarium::kSceneryCount + 1));
        stretchAcross(*tank, panelSize_.width);
        // `top` is the edge where the last tank ended. Adding half of the stretched size gives the
        // centre, so the stretch must come first.
        tank->setPosition(Vec2(0, top) + tank->scaledSize().centre());
        top += tank->scaledSize().height;
        tanks_.push_back(tank);
    }
    tankContainer_->setContentSize({panelSize_.width, top});
    tankScroll_->setContentOffset({0, 0});
}

void AquariumPanel::loadPlantAbleObject() {
    for (const DBPlantAbleObject& record : DBPlantAbleObject::allMyPlantAble()) {
        if (hasValidSlot(record)) placeFish(PlantAbleObject::create(record));
    }
}

std::vector<const DBFishInfo*> AquariumPanel::unownedFish() const {
    std::vector<const DBFishInfo*> unowned;
    for (const DBFishInfo& info : DBFishInfo::getAllFishInfo()) {
        // Ownership is judged by the fish on show, not by the rows in the save.
        const auto isOfKind = [&](auto* fish) { return fish->record().plantableobjectid == info.fish_id; };
        if (std::ranges::none_of(fishList_, isOfKind)) unowned.push_back(&info);
    }
    return unowned;
}

std::optional<AquariumPanel::Slot> AquariumPanel::firstFreeSlot() const {
    // Searched rather than counted, because a row without a valid slot leaves a gap.
    for (int number = 0; number < kTankCount * Aquarium::slotCount; ++number) {
        // Number 7 is tank 2, position 1, so a tank fills up before the next one is used.
        const Slot slot{number / Aquarium::slotCount, number % Aquarium::slotCount};
        const auto isThere = [&](auto* fish) {
            return fish->record().aquarium == slot.tank && fish->record().position == slot.position;
        };
        if (std::ranges::none_of(fishList_, isThere)) return slot;
    }
    return std::nullopt;
}

Vec2 AquariumPanel::positionOf(Slot slot) const {
    return tanks_[static_cast<std::size_t>(slot.tank)]->slotPosition(slot.position);
}

PlantAbleObject* AquariumPanel::placeNewFish(int fishId) {
    const std::optional<Slot> slot = firstFreeSlot();
    if (!slot) return nullptr;
    const Ref<PlantAbleObject> fish = PlantAbleObject::create(fishId);
    // Must precede `placeFish`, which takes the position from the record. Nothing is written to
    // the save here.
    fish->setSlot(slot->tank, slot->position);
    placeFish(fish);
    return fish;
}

void AquariumPanel::placeFish(PlantAbleObject* fish) {
    const Slot slot{fish->record().aquarium, fish->record().position};
    fishList_.push_back(tankContainer_->addChildAt(positionOf(slot), fish));
}

PlantAbleObject* AquariumPanel::addFishById(int fishId) {
    PlantAbleObject* fish = placeNewFish(fishId);
    if (!fish || fish->insertIntoDatabase()) return fish;
    removeFish(*fish);
    return nullptr;
}

void AquariumPanel::removeFish(PlantAbleObject& fish) {
    // Leaves the list first, since the list holds a plain pointer that would dangle if the
    // container let go of the last reference.
    std::erase(fishList_, &fish);
    fish.removeFromParent();
}

void AquariumPanel::btnAddPlantCallBack() {
    // With 7 fish in place the next kind is 7 % 6 + 1 = 2.
    PlantAbleObject* fish = placeNewFish(static_cast<int>(fishList_.size() % kTrialFishKinds) + 1);
    if (!fish || !plantMarker) return;
    fish->setPosition(plantMarker->position());
    // Searched after the new fish has taken its slot, so the marker moves to the one after it.
    if (const std::optional<Slot> next = firstFreeSlot()) {
        plantMarker->setPosition(positionOf(*next));
    } else {
        std::exchange(plantMarker, nullptr)->removeFromParent();
    }
}

// The levels are noted by index, so `fishList_` must keep its order and size until they are
// restored.
void AquariumPanel::allFishLevelUp() {
    std::vector<int> levels;
    for (const PlantAbleObject* fish : fishList_) levels.push_back(fish->record().level);
    const auto raiseAll = [this] {
        bool isSaved = true;
        for (PlantAbleObject* fish : fishList_) {
            // `updateLevel` stands before `isSaved`, as the other order would skip the remaining
            // fish after one refusal.
            if (!fish->isAtTop()) isSaved = fish->updateLevel() && isSaved;
        }
        return isSaved;
    };
    if (Resources::sharedManager()->purchase(raiseAll)) return;
    for (std::size_t index = 0; index < levels.size(); ++index) fishList_[index]->restoreLevel(levels[index]);
}

bool AquariumPanel::doIHaveEnoughCoin(const std::string& price) {
    return Resources::sharedManager()->hasMoreCoinsThan(price);
}

std::string AquariumPanel::coinsFor(const std::string& income) const {
    return doubleIncome ? CustomMath::multiplication(income, "2") : income;
}

std::string AquariumPanel::getRewardCoin(int minutes) const {
    std::string income = "0";
    for (const PlantAbleObject* fish : fishList_) income = CustomMath::addition(income, fish->getIncomeRate());
    // A minute counts as 30 incomes. Fish that earn "3" and "4" bring 7 * 60 = 420 in two minutes,
    // or 840 when doubled.
    return coinsFor(CustomMath::multiplication(income, std::to_string(minutes * kIncomesPerMinute)));
}

void AquariumPanel::coinReward(int minutes) {
    // Worked out once, so that the sum announced is the sum paid.
    const std::string reward = getRewardCoin(minutes);
    Resources::sharedManager()->addResource(Resources::kCoins, reward, Resources::ADDITION, true);
    addChild(RewardPopUp::create(Resources::kCoins, CustomMath::abbreviationForValue(reward)), 6);
}

void AquariumPanel::loadBottomBar() {
    shopPanel_ = addChild(BottomPanel::create());
    // Starts closed, just below the screen.
    shopPanel_->setPosition(shopPosition(false));
    loadShopButton();
    guideAtStart();
    if (getLevel() > 1) loadAdsButton();
}

void AquariumPanel::loadShopButton() {
    const float s = deviceScale();
    const Ref<MenuItem> tab = scaled(s, createButton(folder::kAquarium + "btn-fishcollect.png"));
    tab->setCallback([this](Node*) { btnShopCallBack(); });
    shopButton_ = tab;

    const float drawerTop = (panelSize_.height + shopPanel_->height()) / 2;
    // In the drawer's own space, where the screen's middle is the drawer's middle: a screen of
    // 1000 and a drawer of 600 put its top edge at 800.
    const Vec2 corner(50 * s, drawerTop - kTabOverlap * s);
    // Order -1 draws the tab behind the drawer, which hides the overlap.
    shopMenu_ = shopPanel_->addChildAt(corner + tab->scaledSize().centre(), Menu::create(tab), -1);

    shopDot_ = tab->addChild(Sprite::create(folder::kAquarium + "dot-icon.png"));
    shopDot_->setPosition(Vec2(tab->width(), tab->height()) - shopDot_->centre());
    shopDot_->setVisible(false);
}

void AquariumPanel::btnShopCallBack() {
    if (!shopPanel_->isShown()) showBottomPanel();
}

void AquariumPanel::showBottomPanel() {
    audio::playEffect(folder::kAquariumSound + "nav-market-tap.mp3");
    // Refreshed before the slide, so that the drawer does not come up with old rows.
    shopPanel_->loadUpdatedData();
    slideShop(true);
}

void AquariumPanel::hideBottomPanel() {
    slideShop(false);
}

Vec2 AquariumPanel::shopPosition(bool isOpen) const {
    // The drawer is laid out around the middle of the screen.
    const float closed = -(panelSize_.height + shopPanel_->height()) / 2;
    // With a screen of 1000 and a drawer of 600, closed is -800, which puts the drawer's top edge
    // at 0, and open is -200, which puts its bottom edge there.
    return {0, isOpen ? closed + shopPanel_->height() : closed};
}

void AquariumPanel::slideShop(bool isOpen) {
    // Set as the slide starts, not when it ends, so a tap on the tab during the opening does
    // nothing.
    shopPanel_->setShow(isOpen);
    // Towards a fixed place, so that a tap in the middle of a slide cannot leave the drawer astray.
    Action slide = moveTo(kSlideSeconds, shopPosition(isOpen));
    // Until the second fish, the pointer is hidden while the drawer moves. The next step is chosen
    // now but shown only once the slide has ended.
    if (fishList_.size() < 2) {
        loadTutorial(kNoPointer);
        const TutorialStep next = isOpen ? stepInOpenShop() : stepAtTanks();
        slide = sequence(std::move(slide), call([this, next] { loadTutorial(next); }));
    }
    // Ends a slide still under way, which would pull against the new one, and with it the pointer
    // step waiting at its end.
    shopPanel_->stopAction(kSlideAction);
    shopPanel_->run(std::move(slide), kSlideAction);
}

void AquariumPanel::checkMarkerIcon() {
    // Before the second fish the dot is left as it is, hidden from the start.
    if (fishList_.size() < 2) return;
    const auto isUpgradable = [](const PlantAbleObject* fish) {
        return !fish->isAtTop() && doIHaveEnoughCoin(fish->getUpdatePrice());
    };
    // The unowned fish are looked through only when no owned fish can be upgraded.
    shopDot_->setVisible(std::ranges::any_of(fishList_, isUpgradable) ||
                         std::ranges::any_of(unownedFish(), doIHaveEnoughCoin, &DBFishInfo::buy_price));
}

}  // namespace game
