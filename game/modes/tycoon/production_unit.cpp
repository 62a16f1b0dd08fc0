/*
 * Runs one business: its level, prices, income, manager and production cycle. init reads the
 * catalogue and save records and builds the card. loadMultipliers waits until all units exist,
 * because a milestone may change another unit, and startManagedCycle follows it. From then on
 * remainingSeconds_ steers update: empty means idle, a value counts down, and at zero or below
 * payCycle adds the income. Purchases go through payFor with a step that writes record_, and the
 * card changes only after that succeeds.
 */
#include "modes/tycoon/production_unit.h"

#include <algorithm>
#include <limits>

#include "app/layout.h"
#include "bridges/feedback_helper.h"
#include "data/custom_math.h"
#include "data/resources.h"
#include "engine/base/log.h"
#include "modes/tycoon/manager_panel.h"
#include "modes/tycoon/prosperon_panel.h"
#include "modes/tycoon/tycoon_widgets.h"

namespace game {
namespace {

using tycoon::playSound;

constexpr const char* kCatalogueFactor = "5";
/// The bar of a shorter cycle would only flicker, so it stays full.
constexpr float kShortestShownCycleSeconds = 0.25f;
constexpr Color kUnaffordableUpgradeTint = grey(160);
constexpr float kBounceScale = 1.1f;

ProsperonPanel& panel() {
    return *ProsperonPanel::sharedManager();
}

bool canAfford(const std::string& price) {
    return panel().doIHaveEnoughCoin(price, Resources::kMoney);
}

void scaleAmountsOnce(DBProductionUnitInfo& info) {
    // The flag is kept in the catalogue record itself, so setting up a unit again on the same
    // record leaves its amounts alone: an income of 10 becomes 50 once, not 250 the second time.
    if (std::exchange(info.isScaled, true)) return;
    for (std::string* amount : {&info.base_income, &info.buy_price, &info.upgrade_price, &info.manager_price}) {
        *amount = CustomMath::multiplication(*amount, kCatalogueFactor);
    }
}

}  // namespace

bool ProductionUnit::init(int unitId) {
    info_ = DBProductionUnitInfo::getProductionUnitInfoById(unitId);
    scaleAmountsOnce(*info_);
    record_ = DBMyProductionUnit::create(unitId);
    // Level 0 means nothing is owned yet. The ids are filled in now because buyWork later inserts
    // this record as it stands.
    if (!isBought()) {
        record_.my_productid = unitId;
        record_.storeid = info_->store_id;
    }
    // Has to follow the scaling, since both the buy price and the upgrade price are taken from the
    // scaled amounts.
    updateNextPrice();

    setScale(0.95f * deviceScale());
    loadCard();
    isBought() ? loadWhenBought() : loadWhenNorBought();
    scheduleUpdate();
    return true;
}

ProductionUnit* ProductionUnit::findById(const List& units, int unitId) {
    const auto found = std::ranges::find(units, unitId, &ProductionUnit::unitId);
    return found == units.end() ? nullptr : *found;
}

// Numbers

float ProductionUnit::getTimeNeededToIncome() const {
    // A production time of 6 with a speed multiplier of 2 gives a cycle of 3 seconds.
    return static_cast<float>(info_->production_time) / speedMultiplier_;
}

std::string ProductionUnit::getIncome() const {
    return tycoon::incomeAt(info_->base_income, info_->income_percent, record_.level, profitMultiplier_,
                            panel().profitMultiplier());
}

void ProductionUnit::updateNextPrice() {
    nextPrice_ = isBought() ? tycoon::upgradePriceAt(info_->upgrade_price, info_->upgrade_percent, record_.level)
                            : info_->buy_price;
}

tycoon::Milestones ProductionUnit::milestones() const {
    return DBAchivementInfo::getAchivementInfoByProductId(unitId());
}

int ProductionUnit::nextAchivement() const {
    return tycoon::nextMilestoneLevel(milestones(), record_.level);
}

int ProductionUnit::currentAchivement() const {
    return tycoon::currentMilestoneLevel(milestones(), record_.level);
}

// The target may be another business than the one that reached the milestone. Multipliers
// compound: a 2 followed by a 3 makes 6. An unknown target or type gives null, so getMultipliers
// announces nothing for it.
ProductionUnit* ProductionUnit::apply(const DBAchivementInfo& milestone) {
    ProductionUnit* target = findById(panel().units(), milestone.target_unit_id);
    if (!target) return nullptr;
    if (milestone.multiplier_type == DBAchivementInfo::kProfit) {
        target->profitMultiplier_ =
            CustomMath::multiplication(target->profitMultiplier_, std::to_string(milestone.multiplier_value));
    } else if (milestone.multiplier_type == DBAchivementInfo::kSpeed) {
        target->speedMultiplier_ *= static_cast<float>(milestone.multiplier_value);
    } else {
        return nullptr;
    }
    return target;
}

void ProductionUnit::loadMultipliers() {
    for (const DBAchivementInfo& milestone : milestones()) {
        // Takes in all levels up to the present one, whereas getMultipliers takes an exact match.
        // A second call would multiply everything again.
        if (milestone.level <= record_.level) apply(milestone);
    }
}

void ProductionUnit::startManagedCycle() {
    if (hasManager() && !remainingSeconds_) startCycle();
}

void ProductionUnit::getMultipliers() {
    for (const DBAchivementInfo& milestone : milestones()) {
        // An exact match is enough because buyWork raises the level by one at a time, so no
        // milestone is jumped over.
        ProductionUnit* target = milestone.level == record_.level ? apply(milestone) : nullptr;
        if (!target) continue;
        panel().showAlertSpecial(tycoon::productImage(unitId(), "logo"),
                                 target->info().unit_name + ' ' + milestone.multiplier_text + " X" +
                                     std::to_string(milestone.multiplier_value));
        // A target not bought yet has no income or time labels to refresh; its multiplier is kept
        // and counts once it is bought.
        if (target->isBought()) target->levelUpgradeAndProgress();
        playSound("power-up.mp3");
    }
}

// Every frame

void ProductionUnit::update(float seconds) {
    showAffordability();
    // Payment comes before the idle test. With a manager payCycle starts the next cycle at once,
    // so the card doesn't turn idle for a frame between two cycles.
    if (remainingSeconds_ && *remainingSeconds_ <= 0) payCycle();
    if (!remainingSeconds_) return showIdle();
    showRunning();
    *remainingSeconds_ -= seconds;
}

void ProductionUnit::showAffordability() {
    const bool canAffordLevel = !isAtTop() && canAfford(nextPrice_);
    if (!isBought()) {
        buyButton_->setButtonColor(canAffordLevel ? kWhite : kIdleTint);
        return overlayLock_->setTexture(tycoon::image(canAffordLevel ? "unlock.png" : "lock.png"));
    }
    upgradeButton_->setButtonColor(canAffordLevel ? kWhite : kUnaffordableUpgradeTint);
    if (!hasManager()) managerButton_->setButtonColor(canAfford(info_->manager_price) ? kWhite : kIdleTint);
}

void ProductionUnit::payCycle() {
    remainingSeconds_.reset();
    productionBar_->setPercentage(0);
    // The income is worked out at the end of the cycle, so a level or milestone gained during it
    // already counts.
    Resources::sharedManager()->addResource(Resources::kMoney, getIncome(), Resources::ADDITION, true);
    if (hasManager()) startCycle();
}

void ProductionUnit::showRunning() {
    // The pointer is cleared as the label goes, so the removal happens once and showIdle knows to
    // make a new one.
    if (tapToStartLabel_) std::exchange(tapToStartLabel_, nullptr)->removeFromParent();
    backgroundButton_->setButtonColor(kWhite);
    const float cycle = getTimeNeededToIncome();
    // With a cycle of 4 seconds and 1 second left, the bar stands at 75.
    productionBar_->setPercentage(cycle < kShortestShownCycleSeconds ? 100
                                                                     : (cycle - *remainingSeconds_) / cycle * 100);
    conveyor_->showRunning();
}

void ProductionUnit::showIdle() {
    backgroundButton_->setButtonColor(kIdleTint);
    conveyor_->showIdle();
    if (tapToStartLabel_) return;
    tapToStartLabel_ = backgroundButton_->addChildAt({0, 40}, emboldened(plainLabel("Tap to start", 32, kWhite)), 100);
}

void ProductionUnit::changeSpriteForLevel() {
    // Past the last milestone every one of them has been passed.
    const int next = hasMilestoneAhead() ? nextAchivement() : std::numeric_limits<int>::max();
    conveyor_->setProductTier(tycoon::productTier(milestones(), next));
}

// What the player does

void ProductionUnit::productionWork() {
    // The tutorial moves on even if the tap then starts nothing.
    panel().advanceTutorialFrom(ProsperonPanel::kTapStep);
    if (!isBought()) return panel().showAlert("Unlock First.");
    if (remainingSeconds_) return;
    startCycle();
    playSound("tap-floor.mp3");
}

void ProductionUnit::buyWork() {
    if (isAtTop()) return;
    if (!canAfford(nextPrice_)) {
        playSound("not-enough-coin.mp3");
        return panel().showAlert("Not Enough Coin");
    }
    // Must be read before saveLevel raises the level, after which isBought() is true for a first
    // purchase too.
    const bool isBuying = !isBought();
    const auto saveLevel = [this, isBuying] {
        ++record_.level;
        // The first level has no row in the save yet, so it is inserted; later levels update that
        // row.
        return isBuying ? record_.insertIntoDatabase() : record_.updateDatabase();
    };
    // A level that the save did not take is not shown either.
    if (!Resources::sharedManager()->payFor(Resources::kMoney, nextPrice_, saveLevel, record_)) return;
    // The order matters. buy() makes the labels that the last call fills, the price needs the new
    // level, and milestones may change the income and time shown.
    isBuying ? buy() : upgrade();
    updateNextPrice();
    getMultipliers();
    levelUpgradeAndProgress();
}

void ProductionUnit::buy() {
    panel().moneyAnimation(panel().toLocal(buyButton_->worldPosition()));
    loadWhenBought();
    std::exchange(conveyorLock_, nullptr)->removeFromParent();
    std::exchange(overlay_, nullptr)->removeFromParent();
    // The button and the lock belong to the overlay stage. showAffordability stops using them once
    // the unit is bought, and clearing them keeps the getters from giving out a removed button.
    buyButton_ = nullptr;
    overlayLock_ = nullptr;
    playSound("buy-floor.mp3");
}

void ProductionUnit::upgrade() {
    panel().moneyAnimation(panel().toLocal(upgradeButton_->worldPosition()));
    playSound("upgrade-floor.mp3");
    buyAnimation();
    panel().advanceTutorialFrom(ProsperonPanel::kUpgradeStep);
}

void ProductionUnit::buyAnimation() {
    const float scale = backgroundButton_->scaleX();
    // The durations depend on the present scale. At rest, at 1, only the growth to 1.1 takes time,
    // 0.2 seconds; a press caught at 1.05 gives 0.025, 0.1 and 0.1.
    backgroundButton_->run(sequence(scaleTo((scale - 1) * 0.5f, 1), scaleTo((kBounceScale - scale) * 2, kBounceScale),
                                    scaleTo((scale - 1) * 2, 1)));
    FeedbackHelper::giveHapticFeedback(FeedbackHelper::kLight);
}

void ProductionUnit::btnAddManagerCallBack() {
    panel().advanceTutorialFrom(ProsperonPanel::kManagerStep);
    tycoon::openPopUp(*panel().parent(), ManagerPanel::create());
}

bool ProductionUnit::addManager() {
    if (isBought() && canAfford(info_->manager_price)) {
        // Runs within payFor, so the manager is written as part of the payment. His picture and
        // first cycle wait until payFor has succeeded.
        const auto saveManager = [this] {
            record_.hasmanager = 1;
            return record_.updateDatabase();
        };
        if (!Resources::sharedManager()->payFor(Resources::kMoney, info_->manager_price, saveManager, record_)) {
            return false;
        }
        playSound("tap-manager.mp3");
        showManager();
        // A cycle already under way is left to finish; payCycle then starts the next, as the
        // manager is now on record.
        startManagedCycle();
        return true;
    }
    playSound("not-enough-coin.mp3");
    if (isBought()) {
        panel().showAlert("Not Enough Money");
    } else {
        panel().showAlertSpecial(tycoon::productImage(unitId(), "logo"), "Unlock " + info_->unit_name + " First");
    }
    return false;
}

void ProductionUnit::loadManager() {
    // Writes again what the save already holds, so a refusal changes nothing.
    record_.hasmanager = 1;
    record_.updateDatabase();
    showManager();
}

void ProductionUnit::showManager() {
    managerPicture_->setTexture(tycoon::managerImage(info_->manager_image));
}

void ProductionUnit::levelUpgradeAndProgress() {
    const int next = nextAchivement();
    levelLabel_->setText(tycoon::levelText(record_.level, next));
    levelBar_->setPercentage(tycoon::levelBarPercentage(record_.level, currentAchivement(), next));
    incomeLabel_->setText(tycoon::moneyText(getIncome()));
    // The cast drops fractions, so a cycle of 2.5 seconds is shown as 2.
    timeLabel_->setText(StorePanel::getClockTimeString(static_cast<int>(getTimeNeededToIncome())));
    isAtTop() ? showTop() : priceLabel_->setText(tycoon::moneyText(nextPrice_));
}

void ProductionUnit::showTop() {
    expandLabel_->setVisible(false);
    priceLabel_->setText(kTopLevelText);
    priceLabel_->setPosition({});
}

void ProductionUnit::setTouchEnable() {
    addTouchListener({.began = [this](const Touch& touch) {
        // The listener claims and logs touches on the card but starts no cycle; that is left to
        // the background button's callback.
        if (isHit(touch.location)) log::line("touched");
        return isHit(touch.location);
    }});
}

}  // namespace game
