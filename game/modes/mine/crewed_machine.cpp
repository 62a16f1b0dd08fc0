/*
 * Runs what depends on a machine's level and manager. `init` works out price and capacity from the
 * row; a paid level-up then moves both one step on and hands the new capacity to the workers. A
 * hire goes through the save before the manager appears, and he then sets the idle workers off.
 * `init` must come before `loadBuilding`, which places the label and the button that
 * `Machine::init` makes.
 */
#include "modes/mine/crewed_machine.h"

#include "bridges/feedback_helper.h"
#include "data/resources.h"
#include "data/save_check.h"
#include "modes/mine/manager.h"
#include "modes/mine/mine_style.h"
#include "modes/mine/miner_panel.h"

namespace game {
namespace {

constexpr float kAmountAboveRoof = 20;
constexpr float kSecondsBeforeFirstStart = 0.01f;
constexpr float kSecondsBetweenStarts = 0.3f;

}  // namespace

bool CrewedMachine::init(MachineRecord::Row row, MachineGrowth growth) {
    if (!Machine::init()) return false;
    record_ = MachineRecord(std::move(row));
    growth_ = std::move(growth);
    upgradePrice_ = growth_.upgradePriceAt(level());
    capacity_ = growth_.capacityAt(level());
    showLevel(level(), upgradePrice_);
    return true;
}

void CrewedMachine::loadBuilding(const std::string& image, float floorHeight) {
    floorHeight_ = floorHeight;
    body_ = addChild(mine_style::sprite(image, {0, 0}));
    amountLabel_->setPosition({body_->width() / 2, body_->height() + kAmountAboveRoof});
    hireButton_->setPosition({body_->width() / 2, hireButton_->height() / 2 + floorHeight});
}

void CrewedMachine::growToLevel() {
    // One step on from the last level, because working up from level 1 takes longer the higher the machine is.
    const int reached = level();
    upgradePrice_ = getLevelUpdatetePrice(upgradePrice_, growth_.upgradePercent, reached, reached + 1);
    // The step bears the number of the level just reached, as in `capacityAt`: arriving at level
    // 10 runs step 10, so a milestone bonus is added now. Every step truncates in both
    // calculations, so the digits agree with those worked up from level 1. The price has no bonus,
    // so its step number makes no difference.
    capacity_ = getStorageAtLevel(capacity_, growth_.capacityPercent, growth_.bonusPercent, reached, reached + 1);
    showLevel(reached, upgradePrice_);
    for (Worker* worker : workers_) worker->parameters().capacity = capacity_;
}

WorkParameters CrewedMachine::workParameters() const {
    return {.capacity = capacity_, .speed = workerSpeed_, .loadParam = capacity_, .unloadParam = capacity_};
}

void CrewedMachine::btnLevelCallBack(Node* /*sender*/) {
    if (level() >= kHighestBoughtLevel) return;
    FeedbackHelper::giveHapticFeedback(FeedbackHelper::kLight);
    if (!MinerPanel::doIHaveEnoughCoin(upgradePrice_)) return MinerPanel::sharedManager()->showAlert("Not Enough Cash");

    const auto saveLevel = [this] { return record_.raiseLevel(); };
    // The level rises inside the payment, so `growToLevel` must come after it: it reads `level()`
    // as the level already reached. On a refusal the price and capacity stay as they were.
    if (!Resources::sharedManager()->payFor(Resources::kCoins, upgradePrice_, saveLevel, record_)) return;
    mine_style::playSound("level-up.mp3");
    growToLevel();
    didLevelUp();
}

void CrewedMachine::finishTutorial() {
    if (record_.finishTutorial()) return;
    // With the ore that the machine counts when it is written, which is what every write of its ore saves.
    const Ref<CrewedMachine> self(this);
    // The captured reference keeps the machine, and with it the row, alive for as long as the
    // write is waiting.
    application().playerDatabase.writeLater(record_.name(), [self] { self->record_.saveAll(self->savedAmount()); });
}

// The list holds plain pointers and owns nothing, so `createWorker` must return a worker that its
// parent node keeps alive.
void CrewedMachine::addWorker() {
    Worker* worker = workers_.emplace_back(createWorker());
    worker->parameters() = workParameters();
    if (hasManager()) worker->Work();
}

// Catches up by several workers if need be: with the storage's figures, level 50 allows three, so
// an empty crew gets three at once.
void CrewedMachine::completeCrew() {
    while (lacksWorker()) addWorker();
}

void CrewedMachine::addManager() {
    // The button marks the manager's place, and leaves with the first hire.
    if (!hireButton_) return;
    // Must be read before the purchase, because `hireManager` sets the manager in the row and a
    // new hire would then look like a restored one.
    const bool isRestored = record_.hasManager();
    // One that the save already holds is written again, and stays whether or not that write lands.
    const bool isSaved = Resources::sharedManager()->purchase([this] { return record_.hireManager(); }, record_);
    if (!isSaved && !isRestored) return;
    mine_style::playSound("buy-manager.mp3");
    placeManager(hireButton_->position().x);
    didAddManager(isRestored);
    // Comes after `placeManager`, which needs the button's position. Clearing the pointer makes a
    // second `addManager` or a later `showHireButton` do nothing.
    std::exchange(hireButton_, nullptr)->removeFromParent();
    FeedbackHelper::giveHapticFeedback(FeedbackHelper::kLight);
}

void CrewedMachine::didAddManager(bool /*isRestored*/) {
    manager_->changeFigure("manager-1.png", floorHeight_);
    manager_->run(sequence(delay(kSecondsBeforeFirstStart), call([this] { startIdleWorkers(); })));
}

void CrewedMachine::startIdleWorkers() {
    float seconds = 0;
    for (Worker* worker : workers_) {
        // The wait grows for busy workers too, so each keeps its turn: if the second of three is
        // busy, the others set off after 0 and 0.6 seconds.
        if (!worker->isBusy()) worker->startAfter(seconds);
        seconds += kSecondsBetweenStarts;
    }
}

void CrewedMachine::activeManager() {
    if (!manager_) return;
    for (Worker* worker : workers_)
        worker->parameters().boost(manager_->boostType(), manager_->boostFactor(), workParameters());
}

void CrewedMachine::inactiveManager() {
    // A boost is not calculated backwards: the plain parameters are put in place again, at the
    // capacity of the present level.
    for (Worker* worker : workers_) worker->parameters() = workParameters();
}

}  // namespace game
