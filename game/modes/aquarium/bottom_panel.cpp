/*
 * Fills the shop's table from two lists taken from the aquarium: owned fish first, as upgrade
 * rows, then unowned fish, as shop rows. Each button carries as its tag the index within its own
 * list, and the callbacks find the fish through it, so the rows must be rebuilt whenever a list
 * changes. Upgrading and buying both go through `pay`, undo their change when it fails, and
 * otherwise move the tutorial on and reload the table.
 */
#include "modes/aquarium/bottom_panel.h"

#include "app/layout.h"
#include "data/resources.h"
#include "modes/aquarium/aquarium_look.h"
#include "modes/aquarium/aquarium_panel.h"
#include "modes/aquarium/fish_card.h"
#include "modes/aquarium/plant_able_object.h"

namespace game {
namespace {

constexpr Size kRowSize{600, 140};
constexpr float kHeaderHeight = 75;

AquariumPanel& aquarium() {
    return *AquariumPanel::sharedManager();
}

void refuse(const std::string& reason) {
    audio::playEffect(folder::kAquariumSound + "not-enough-coin.mp3");
    aquarium().showAlert(reason);
}

/// Takes the price from the coins together with the writes of what it buys, or tells the player that the coins do not
/// reach. False also when the save did not take the purchase, which the buyer then undoes.
bool pay(const std::string& price, const std::function<bool()>& writes) {
    // Checked ahead of the payment so that the player hears the reason; a purchase that the save
    // refuses ends without a message.
    if (!AquariumPanel::doIHaveEnoughCoin(price)) {
        refuse("Not Enough Coin");
        return false;
    }
    if (!Resources::sharedManager()->payFor(Resources::kCoins, price, writes)) return false;
    audio::playEffect(folder::kAquariumSound + "buy-from-market.mp3");
    return true;
}

bool isUnlocked(const DBFishInfo& info) {
    return AquariumPanel::getLevel() >= info.unlock_level;
}

}  // namespace

bool BottomPanel::init() {
    if (!initWithSmallWindow()) return false;
    loadSmallBackground(folder::kAquarium + "bg-shop.png");
    stretchAcross(*background_, panelSize_.width);
    loadTitle("Fish Collection");
    titleLabel_->setColor(kAquariumTeal);
    setContentSize(background_->scaledSize());
    // The table is built by an action and not directly here, so `loadUpdatedData` allows for a
    // call that finds no table yet.
    run(call([this] { loadTableView(); }));
    return true;
}

void BottomPanel::loadTableView() {
    const Size view{cellSize().width, height() - kHeaderHeight * deviceScale()};
    // Centres the list across the panel and sets its lower edge on that of the drawer. As the view
    // is shorter by the header's height, the space left over is at the top, for the title.
    const Vec2 corner = panelSize_.centre() - Vec2(view.width, height()) / 2.0f;
    fishTable_ = addChildAt(corner, TableView::create(this, view), 10);
    fishTable_->reloadData();
}

void BottomPanel::loadUpdatedData() {
    ownedFish_ = aquarium().fishList();
    shopFish_ = aquarium().unownedFish();
    // Reloading reads both lists through `cellCount` and `fillCell`, so both are replaced first.
    if (fishTable_) fishTable_->reloadData();
}

void BottomPanel::onTouchEnded(const Touch& touch) {
    if (isOutsideSmallWindow(touch)) aquarium().hideBottomPanel();
}

int BottomPanel::cellCount() const {
    return static_cast<int>(ownedFish_.size() + shopFish_.size());
}

Size BottomPanel::cellSize() const {
    return kRowSize * deviceScale();
}

void BottomPanel::fillCell(Node& cell, int index) {
    const auto row = static_cast<std::size_t>(index);
    // Indexes past the owned fish continue in the shop list: with three owned fish, index 4 is the
    // shop's row 1.
    ScrollableButton* button =
        row < ownedFish_.size() ? loadOwnedRow(cell, row) : loadShopRow(cell, row - ownedFish_.size());
    // The tutorial points only at the two top rows. A rebuilt row has a new button, which is
    // recorded first because the tutorial takes its target from these members.
    if (row > 1) return;
    (row == 0 ? firstRowButton_ : secondRowButton_) = button;
    aquarium().restoreTutorial();
}

FishCard* BottomPanel::addCard(Node& cell, int fishId) const {
    return cell.addChildAt(cellSize().centre(), scaled(deviceScale(), FishCard::create(fishId)));
}

ScrollableButton* BottomPanel::loadOwnedRow(Node& cell, std::size_t index) {
    const PlantAbleObject& fish = *ownedFish_[index];
    FishCard* card = addCard(cell, fish.record().plantableobjectid);
    card->addNote(FishCard::Line::Upper, "Upgrade Level " + std::to_string(fish.record().level), 22);
    card->addIncome(FishCard::Line::Lower, fish.getIncomeRate());

    // At the top level there is no price to show. The button keeps its callback, which returns at
    // once for such a fish.
    ScrollableButton* button = fish.isAtTop() ? card->addButton("btn-upgrade.png", kTopLevelText)
                                              : card->addButton("btn-upgrade.png", "Upgrade", fish.getUpdatePrice());
    button->setTag(static_cast<int>(index));
    button->setCallback([this](Node* sender) { btnUpgradeCallBack(sender); });
    return button;
}

ScrollableButton* BottomPanel::loadShopRow(Node& cell, std::size_t index) {
    const DBFishInfo& info = *shopFish_[index];
    FishCard* card = addCard(cell, info.fish_id);
    card->addIncome(FishCard::Line::Upper, info.base_income);
    if (!isUnlocked(info)) {
        card->addNote(FishCard::Line::Lower, "Unlock at level " + std::to_string(info.unlock_level), 20);
    }

    const bool isFree = info.buy_price == "0";
    // Decides only the picture. Whether the purchase goes through is checked again at the tap,
    // since coins and level may have changed by then.
    const bool isReady = isUnlocked(info) && (isFree || AquariumPanel::doIHaveEnoughCoin(info.buy_price));
    const std::string image = isReady ? "btn-ready-to-buy.png" : "btn-unlock.png";
    ScrollableButton* button =
        isFree ? card->addButton(image, "Free") : card->addButton(image, "Unlock", info.buy_price);
    button->setTag(static_cast<int>(index));
    // A button without a callback ignores the tap. A locked fish that is otherwise buyable does
    // get one, so that the tap can name the level it needs.
    if (isBuyable(index)) button->setCallback([this](Node* sender) { btnBuyCallBack(sender); });
    return button;
}

// With one fish at level 1, only the first shop row responds; once that fish reaches level 2, or a
// second one is owned, all rows do.
bool BottomPanel::isBuyable(std::size_t shopIndex) const {
    // Until the first upgrade, the player is kept to the next fish in the list.
    const bool isBeginner = ownedFish_.empty() || (ownedFish_.size() == 1 && ownedFish_.front()->record().level == 1);
    return shopIndex == 0 || !isBeginner;
}

void BottomPanel::btnUpgradeCallBack(Node* sender) {
    PlantAbleObject& fish = *ownedFish_[static_cast<std::size_t>(sender->tag())];
    if (fish.isAtTop()) return;
    // Noted before the payment because `updateLevel` runs inside it, and a refused save must not
    // leave the fish upgraded. When the coins fall short, the writes never ran and the level is
    // put back to what it already is.
    const int level = fish.record().level;
    if (!pay(fish.getUpdatePrice(), [&fish] { return fish.updateLevel(); })) return fish.restoreLevel(level);
    aquarium().guideAfterPurchase();
    // An upgrade changes no list, only the level, income and price in the rows, so the table is
    // reloaded without asking the aquarium again.
    fishTable_->reloadData();
}

void BottomPanel::btnBuyCallBack(Node* sender) {
    const DBFishInfo& info = *shopFish_[static_cast<std::size_t>(sender->tag())];
    if (!isUnlocked(info)) return refuse("Unlock's at level " + std::to_string(info.unlock_level));
    if (!aquarium().hasFreeSlot()) return refuse("All Tanks Are Full");
    // Set from inside the payment, so it tells the failures apart: null means that no fish was
    // added, anything else that the fish is in the aquarium but was not paid for and has to go.
    PlantAbleObject* fish = nullptr;
    if (!pay(info.buy_price, [&] { return (fish = aquarium().addFishById(info.fish_id)) != nullptr; })) {
        if (fish) aquarium().removeFish(*fish);
        return;
    }
    aquarium().guideAfterPurchase();
    // The bought fish moves from the shop list to the owned one, so both lists are fetched anew
    // and the tags match them again.
    loadUpdatedData();
}

}  // namespace game
