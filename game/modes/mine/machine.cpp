/*
 * Keeps a machine's ore, as decimal strings, and its buttons. Ore leaves in two steps: `withdraw`
 * moves it from `amount_` to `given_`, and `release` drops it from there once it is saved where it
 * went. In between, `savedAmount` adds up both, so ore on its way stays in the save. `takeBack`
 * and `keepCounting` undo a `deposit` or `release` whose write failed. The writing itself is left
 * to the subclasses through `saveAmount` and `forgetRefusedAmount`.
 */
#include "modes/mine/machine.h"

#include <algorithm>
#include <array>

#include "app/layout.h"
#include "app/store_panel.h"
#include "data/custom_math.h"
#include "data/save_check.h"
#include "modes/mine/manager.h"
#include "modes/mine/mine_style.h"

namespace game {
namespace {

// Must stay in ascending order, because `getStorageAtLevel` looks a step up by binary search.
constexpr std::array kMilestoneLevels{10, 25, 50, 100, 200, 400, 800};

constexpr int kManagerZ = 1;
constexpr int kWidgetZ = 5;
constexpr int kLevelButtonZ = 10;
constexpr float kDefaultManagerX = 100;
/// On top of the machine's own scale. A larger button would run off the screen's edge and into the next shaft's.
constexpr float kLargestLevelButtonScale = 1.125f;

}  // namespace

std::string Machine::getLevelUpdatetePrice(const std::string& value, const std::string& percent, int from, int to) {
    return getStorageAtLevel(value, percent, "0", from, to);
}

std::string Machine::getStorageAtLevel(const std::string& value, const std::string& percent,
                                       const std::string& bonusPercent, int from, int to) {
    std::string result = CustomMath::addition("0", value);
    // From "20" at 10 percent, steps 2 and 3 give 22 and then 24, as 24.2 is cut. On a milestone
    // step the bonus is applied to the amount already raised. If `from` is not below `to`, no step
    // runs and the value stays.
    for (int step = from; step < to; ++step) {
        result = CustomMath::raisedByPercent(result, percent);
        if (std::ranges::binary_search(kMilestoneLevels, step))
            result = CustomMath::raisedByPercent(result, bonusPercent);
    }
    return result;
}

bool Machine::init() {
    setScale(deviceScale());
    amountLabel_ = addChild(mine_style::label(amount_), kWidgetZ);

    const std::string hireImage = mine_style::image("manager-1-icon.png");
    hireButton_ = addChild(Button::create(hireImage, hireImage), kWidgetZ);
    hireButton_->setTouchHandler([this](Node*, TouchPhase phase) { btnCallBack(phase); });

    loadLevelButton();
    return true;
}

void Machine::loadLevelButton() {
    const Ref<MenuItem> button = StorePanel::createButton(mine_style::image("btn-level-up.png"));
    button->setScale(std::min(deviceScale(), kLargestLevelButtonScale));
    button->setCallback([this](Node* sender) { btnLevelCallBack(sender); });
    levelLabel_ = button->addChildAt(button->centre(), mine_style::label("", 20));

    const Vec2 below{button->width() / 2, -button->height() / 2};
    button->addChildAt(below, mine_style::sprite("amount-bar.png"));
    upgradeLabel_ = button->addChildAt(below, boldFaceLabel("", 18, kYellow));
    // Has to wait until both labels exist, since `showLevel` writes to the two of them.
    showLevel(0, "0");

    levelMenu_ = addChild(Menu::create(button), kLevelButtonZ);
    levelMenu_->alignVertically(0);
}

void Machine::setTouchEnable() {
    addTouchListener({.began = [](const Touch&) { return false; }});
}

bool Machine::deposit(const std::string& ore) {
    amount_ = CustomMath::addition(amount_, ore);
    return saveAmount();
}

void Machine::takeBack(const std::string& ore) {
    // The subtraction comes first because `forgetRefusedAmount` passes on the present sum; the
    // other way round the row would keep the refused ore.
    amount_ = CustomMath::subtraction(amount_, ore);
    forgetRefusedAmount();
}

std::string Machine::withdraw(const std::string& wanted) {
    // Holding "30" and asked for "50", the machine gives "30": `amount_` falls to "0" and `given_`
    // grows by "30". The sum of both is unchanged, so nothing needs writing here. An empty machine
    // gives "0".
    std::string given = std::min(wanted, amount_, CustomMath::isSmaller);
    amount_ = CustomMath::subtraction(amount_, given);
    given_ = CustomMath::addition(given_, given);
    return given;
}

bool Machine::release(const std::string& ore) {
    // Once that "30" has arrived, the sum falls by it and is written. Were this called before the
    // destination had saved the ore, a quit in between would lose it.
    given_ = CustomMath::subtraction(given_, ore);
    return saveAmount();
}

void Machine::keepCounting(const std::string& ore) {
    given_ = CustomMath::addition(given_, ore);
    forgetRefusedAmount();
}

std::string Machine::savedAmount() const {
    return CustomMath::addition(amount_, given_);
}

void Machine::showAmount() {
    mine_style::showAmount(*amountLabel_, amount_);
}

void Machine::btnCallBack(TouchPhase phase) {
    // Hires as the finger goes down; the later phases of the same touch do nothing.
    if (phase == TouchPhase::Began) addManager();
}

void Machine::addManager() {
    if (!manager_) placeManager(kDefaultManagerX);
}

void Machine::placeManager(float x) {
    manager_ = addChildAt({x, 0}, Manager::create(*this), kManagerZ);
}

void Machine::removeManager() {
    // The pointer is cleared along with the node, so `hasManager` turns false and a new manager
    // can be placed.
    if (manager_) std::exchange(manager_, nullptr)->removeFromParent();
}

void Machine::showHireButton(bool shown) {
    if (hireButton_) hireButton_->setVisible(shown);
}

void Machine::showLevel(int level, const std::string& upgradePrice) {
    levelLabel_->setText("Level\n" + std::to_string(level));
    const bool isAtTop = level >= kHighestBoughtLevel;
    upgradeLabel_->setText(isAtTop ? kTopLevelText : "Upgrade x1\n" + CustomMath::abbreviationForValue(upgradePrice));
}

void Machine::highLightButton() {
    // Ends a blink that is still running, so that repeated calls do not pile up.
    unHighLightButton();
    levelMenu_->run(mine_style::blink());
}

void Machine::unHighLightButton() {
    levelMenu_->stopAllActions();
    // Stopping an action leaves the node as it was at that instant, so the colour has to be put
    // back by hand.
    levelMenu_->setColor(kWhite);
}

}  // namespace game
