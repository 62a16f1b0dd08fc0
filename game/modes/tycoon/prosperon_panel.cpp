/*
 * Builds the main screen of the mode and runs its notices and its tutorial. Setting up lays out
 * the background, the bars and an empty list, and leaves the cards to an action, because they
 * reach back to this panel through the shared instance while they are built. The finished units
 * are published together in units_, which the refresh, tutorial and reward code then walk. The
 * money label is rewritten on every update, so code that changes the amount need not notify it.
 * The tutorial step lives in the settings, and what is visible is worked out from it again
 * whenever the tutorial is shown.
 */
#include "modes/tycoon/prosperon_panel.h"

#include <ranges>

#include "ads/ads_show_button.h"
#include "app/layout.h"
#include "data/custom_math.h"
#include "data/resources.h"
#include "engine/storage/settings.h"
#include "modes/tycoon/manager_panel.h"
#include "modes/tycoon/quest_panel.h"
#include "modes/tycoon/tycoon_widgets.h"

namespace game {
namespace {

using tycoon::image;
using tycoon::kOverlayZ;

// Saved progress is found under this key. With another key it would read as the buy step again.
constexpr const char* kTutorialKey = "prosperontutorial";
constexpr int kSideButtonsZ = 50;
/// How much of its list cell a card fills.
constexpr double kCardShare = 0.925;
constexpr float kNoticeHoldSeconds = 1.5f;
constexpr Vec2 kHandBob{0, 25};

Ref<MenuItem> createBarButton(const std::string& picture, const std::string& caption, TapHandler handler) {
    Ref<MenuItem> button = scaled(deviceScale(), StorePanel::createButton(image(picture)));
    button->setCallback(std::move(handler));
    Label* label = button->addChild(emboldened(plainLabel(caption, 24, kWhite)));
    // The label's centre lies half its height below the button, so the caption hangs under the
    // picture.
    label->setPosition({button->width() / 2, -label->height() / 2});
    return button;
}

}  // namespace

// Both bars must be loaded before the list, which measures the space between them.
bool ProsperonPanel::init() {
    if (!initWithTouch()) return false;
    loadBackground(image("bg.png"));
    loadBottomBar(image("bottom-bar.png"));
    loadUserElements();
    loadAchivementAndMenu();
    loadScrollScreen();
    run(call([this] {
        loadAllProductionUnit();
        addChild(AdsShowButton::sharedManager(), kSideButtonsZ);
    }));
    return true;
}

void ProsperonPanel::loadUserElements() {
    const float s = deviceScale();
    userBar_ = addChildAt({width() / 2, height() - 125 * s}, Sprite::create(image("user-bar.png")), 2);
    userBar_->setScale(scaleToFit(userBar_->width(), width() - 10 * s));

    Sprite* icon = userBar_->addChild(Sprite::create(image("uesr.png")));
    icon->setPosition({icon->width() / 2 + 10, userBar_->height() / 2});
    moneyLabel_ = userBar_->addChildAt({icon->width() + 100, userBar_->height() / 2},
                                       anchored(kBottomAnchor, emboldened(plainLabel("", 48, kWhite))));
    // Fills the empty label at once instead of waiting for the first scheduled update.
    update(0);
    scheduleUpdate();
}

void ProsperonPanel::update(float /*seconds*/) {
    moneyLabel_->setText(tycoon::moneyText(shownMoney()));
}

void ProsperonPanel::loadAchivementAndMenu() {
    const float s = deviceScale();
    const Ref<Menu> menu =
        Menu::create(createBarButton("manager-menu-button.png", "Manager", [this](Node*) { btnManagerCallBack(); }),
                     createBarButton("quest-menu-button.png", "Quest", [this](Node*) { btnQuestCallBack(); }));
    menu->alignHorizontally(30 * s);
    addChildAt({width() / 2, bottomBar_->scaledSize().height / 2 + 10 * s}, menu, 10);
}

void ProsperonPanel::loadScrollScreen() {
    // This picture is never shown: it only gives the cells their proportions.
    const Size slot = Sprite::create(image("store-bg.png"))->contentSize();
    // The picture is scaled to the panel's width and its height follows: 800 by 200 on a panel
    // 1200 wide gives cells of 1200 by 300, and ten rows make a container 3000 high.
    cellSize_ = slot * scaleToFit(slot.width, width());
    const auto rows = static_cast<float>(DBProductionUnitInfo::getAllProductionUnitInfo().size());
    const Ref<Node> container = Node::create();
    container->setContentSize({width(), rows * cellSize_.height});

    const float bottom = bottomBar_->scaledSize().height;
    const float top = userBar_->boundingBox().bottom() - 10 * deviceScale();
    // Across the whole window, between the bars.
    scrollView_ = addChildAt({-director().safeArea().origin.x, bottom},
                             ScrollView::create(Size{director().windowSize().width, top - bottom}, container));
    // Starts at the top of the list. A view 1500 high over a container 3000 high needs an offset
    // of -1500, as zero would show the bottom.
    scrollView_->setContentOffset({0, scrollView_->height() - container->height()});
}

void ProsperonPanel::loadAllProductionUnit() {
    // A unit may move the tutorial on while it is built, and that must not find half a list.
    ProductionUnit::List built;
    // Heights grow upwards, so the catalogue is walked backwards: with cells 300 high the last
    // entry is centred at 150, the one before it at 450, and the first entry ends on top as
    // units_.back().
    for (const DBProductionUnitInfo& row : std::views::reverse(DBProductionUnitInfo::getAllProductionUnitInfo())) {
        const Vec2 slot(width() / 2, (static_cast<float>(built.size()) + 0.5f) * cellSize_.height);
        ProductionUnit* unit = scrollView_->container()->addChildAt(slot, ProductionUnit::create(row.unit_id));
        const Size card = unit->backgroundButton()->contentSize();
        // Width and height are scaled apart, so a card fills the same share of its cell both ways.
        // A card 600 by 200 in a cell 1200 by 300 gets 1.85 and 1.3875.
        unit->setScale(static_cast<float>(scaleToFit(card.width, cellSize_.width) * kCardShare),
                       static_cast<float>(scaleToFit(card.height, cellSize_.height) * kCardShare));
        built.push_back(unit);
    }
    units_ = std::move(built);

    // Separate passes, so no unit starts a cycle before all of them have loaded their multipliers.
    for (ProductionUnit* unit : units_) unit->loadMultipliers();
    for (ProductionUnit* unit : units_) unit->startManagedCycle();
    refreshBoughtUnits();
    // The default in getTutorial covers only a missing value; a stored 0 is turned into the first
    // step here.
    if (getTutorial() == 0) setTutorial(kBuyStep);
    tutorial();
}

void ProsperonPanel::refreshBoughtUnits() {
    for (ProductionUnit* unit : units_) {
        if (unit->isBought()) unit->levelUpgradeAndProgress();
    }
}

// Amounts are decimal texts of any length. A plain text comparison would put "9" above "10", so
// CustomMath compares them.
bool ProsperonPanel::doIHaveEnoughCoin(const std::string& price, int resourceId) const {
    return CustomMath::isSmallerOrEqual(price, Resources::sharedManager()->amountOfResource(resourceId));
}

void ProsperonPanel::btnQuestCallBack() {
    tycoon::openPopUp(*parent(), QuestPanel::create());
}

void ProsperonPanel::btnManagerCallBack() {
    tycoon::openPopUp(*parent(), ManagerPanel::create());
}

void ProsperonPanel::btnMenuCallBack() {
    addChild(ManagerPanel::create(), 75);
}

// Notices

void ProsperonPanel::showAlert(const std::string& text) {
    showNotice(text);
}

void ProsperonPanel::showAlertSpecial(const std::string& iconImage, const std::string& text) {
    Label* label = showNotice(text);
    // The plate is a child of the label, so it stays left of the text and leaves with the notice.
    Sprite* plate = label->addChild(scaled(0.5f, Sprite::create(image("item-bg-round.png"))));
    plate->setPosition({-plate->scaledSize().width / 2, label->height() / 2});
    plate->addChildAt(plate->centre(), Sprite::create(iconImage));
}

Label* ProsperonPanel::showNotice(const std::string& text) {
    if (notice_) notice_->removeFromParent();
    notice_ = anchored(kBottomAnchor, scaled(deviceScale(), Sprite::create(image("notice-bar.png"))));
    parent()->addChildAt({width() / 2, height()}, notice_, kOverlayZ);
    const Vec2 slide(0, notice_->scaledSize().height);
    notice_->run(sequence(moveBy(0.25f, -slide), delay(kNoticeHoldSeconds), moveBy(0.15f, slide), removeSelf()));
    return notice_->addChildAt(notice_->centre(), noticeLabel(text, 32), kOverlayZ);
}

// The tutorial

int ProsperonPanel::getTutorial() const {
    return settings::integer(kTutorialKey, kBuyStep);
}

void ProsperonPanel::setTutorial(int step) {
    settings::setInteger(kTutorialKey, step);
}

// The comparison makes repeated calls harmless: once the buy step has moved from 1 to 2, another
// purchase changes nothing.
void ProsperonPanel::advanceTutorialFrom(TutorialStep step) {
    if (getTutorial() != step) return;
    setTutorial(step + 1);
    tutorial();
}

void ProsperonPanel::tutorial() {
    if (tutorialHand_) std::exchange(tutorialHand_, nullptr)->removeFromParent();
    const int step = getTutorial();
    // The done step, 5, still passes, because it has to show the other units and free the
    // scrolling again. A stored 6 has nothing left to restore.
    if (units_.empty() || step > kTutorialDone) return;

    ProductionUnit* top = units_.back();
    for (ProductionUnit* unit : units_) unit->setVisible(step == kTutorialDone || unit == top);
    scrollView_->setTouchEnabled(step == kTutorialDone);

    // Brings in the buttons one at a time: step 2 hides both, step 3 shows the upgrade button and
    // step 4 the manager button too. The manager button is tested because a unit that is not
    // bought has none.
    if (step >= kTapStep && step <= kManagerStep) {
        top->upgradeButton()->setVisible(step >= kUpgradeStep);
        if (top->managerButton()) top->managerButton()->setVisible(step == kManagerStep);
    }
    if (step == kBuyStep) pointHandAt(top->buyButton());
    if (step == kTapStep) pointHandAt(top->backgroundButton());
    if (step == kUpgradeStep) pointHandAt(top->upgradeButton());
    if (step == kManagerStep) pointHandAt(top->managerButton());
}

// With no button there is no hand, since tutorial() has already removed the old one.
void ProsperonPanel::pointHandAt(const Node* button) {
    if (!button) return;
    tutorialHand_ = anchored(kBottomAnchor, Sprite::create(image("tutorial.png")));
    units_.back()->addChildAt(button->position(), tutorialHand_, kOverlayZ);
    tutorialHand_->run(repeatForever(sequence(moveBy(0.5f, kHandBob), moveBy(0.5f, -kHandBob))));
}

}  // namespace game
