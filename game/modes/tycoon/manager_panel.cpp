/*
 * Lists the businesses without a manager and sells one to each. loadUpdatedData rebuilds rows_
 * from the tycoon panel's units, and fillCell turns a row into a bar and leaves its button in the
 * row. update then refreshes those buttons on every frame, as the player's money changes. A press
 * finds its row through the button's tag, so tags and rows_ must describe the same list.
 */
#include "modes/tycoon/manager_panel.h"

#include <array>

#include "app/layout.h"
#include "data/resources.h"
#include "modes/tycoon/prosperon_panel.h"
#include "modes/tycoon/tycoon_widgets.h"

namespace game {
namespace {

using tycoon::image;

/// From the bottom of the tycoon list upward. With more than ten businesses they repeat.
constexpr std::array kManagerNames{"Tobrin", "Halvet", "Drummel", "Senna", "Corvan",
                                   "Perrin", "Lucan",  "Adrel",   "Maela", "Brom"};
constexpr Color kNameInk{49, 70, 67};

}  // namespace

bool ManagerPanel::init() {
    if (!initWithSmallWindow()) return false;
    loadWindow();
    spanPanelWidth();
    loadCross();
    loadTitleAndRows("MANAGER");
    scheduleUpdate();
    return true;
}

void ManagerPanel::loadUpdatedData() {
    const ProductionUnit::List& units = ProsperonPanel::sharedManager()->units();
    rows_.clear();
    // Counts down from the last unit to the first; testing before the decrement keeps the unsigned
    // index from wrapping, and an empty list makes no turn. The name follows the place among all
    // units, not among the rows, so a hire renames nobody: position 12 gets entry 2.
    for (std::size_t position = units.size(); position-- > 0;) {
        if (units[position]->hasManager()) continue;
        rows_.push_back({units[position], kManagerNames[position % kManagerNames.size()]});
    }
}

void ManagerPanel::fillCell(Node& cell, int index) {
    Row& row = rows_[static_cast<std::size_t>(index)];
    const DBProductionUnitInfo& info = row.unit->info();
    ScrollableButton* bar = addRowBar(cell, index, static_cast<float>(deviceScale() * 0.85));

    row.buyButton = bar->addChildAt({bar->width() / 2, 0}, ScrollableButton::create(image("buy-button.png")));
    row.buyButton->setTag(index);
    row.buyButton->setCallback([this](Node* sender) { btnBuyManagerCallBack(sender); });
    row.buyButton->addChild(emboldened(plainLabel("BUY", 42, kWhite)));
    row.showReadiness();

    Sprite* frame = bar->addChildAt({-bar->width() / 2, 0}, Sprite::create(image("manager-bg.png")));
    frame->addChildAt(frame->centre(), Sprite::create(tycoon::managerImage(info.manager_image)));

    bar->addChildAt({0, bar->height() / 4}, emboldened(plainLabel(row.managerName, 32, kNameInk)));
    bar->addChildAt({0, -4.5f}, plainLabel(row.managerName + " runs " + info.unit_name, 24, kSmallPrint));
    bar->addChildAt({0, -bar->height() / 4 - 7.5f}, plainLabel(tycoon::priceText(info.manager_price), 24, kSmallPrint));
}

void ManagerPanel::update(float /*seconds*/) {
    for (const Row& row : rows_) row.showReadiness();
}

void ManagerPanel::Row::showReadiness() const {
    // Rows that have not been filled yet have no button to recolour.
    if (!buyButton) return;
    // These are the same two conditions that addManager tests, so the lit picture tells what a
    // press would find.
    const bool isReady = unit->isBought() && ProsperonPanel::sharedManager()->doIHaveEnoughCoin(
                                                 unit->info().manager_price, Resources::kMoney);
    buyButton->setImage(image(isReady ? "buy-button-ok.png" : "buy-button.png"), ScrollableButton::State::NORMAL);
}

void ManagerPanel::btnBuyManagerCallBack(Node* sender) {
    // addManager makes its own checks and tells the player why it refused, so nothing is announced
    // here.
    const bool hired = rows_[static_cast<std::size_t>(sender->tag())].unit->addManager();
    ProsperonPanel& tycoonPanel = *ProsperonPanel::sharedManager();
    if (hired) tycoonPanel.moneyAnimation(tycoonPanel.toLocal(sender->worldPosition()));
    // The rows above a hired one keep their place.
    reloadInPlace(hired ? cellSize().height : 0);
}

}  // namespace game
