/*
 * Sets up the storage building and sends its carriers to the first lift and back. createWorker
 * gives each carrier its stop, and a finished sale comes back through LoadWork, which reports it
 * to MinerPanel.
 */
#include "modes/mine/storage.h"

#include "modes/mine/elevator.h"
#include "modes/mine/miner_panel.h"
#include "modes/mine/storage_man.h"

namespace game {
namespace {

constexpr float kFloorHeight = 25;
constexpr Vec2 kCarrierHome{0, 0};
constexpr Vec2 kStopWithoutElevator{-200, 0};

}  // namespace

bool Storage::init(const DBMyStorage& row) {
    if (!CrewedMachine::init(row, MachineGrowth::ofStorage())) return false;
    loadBuilding("storege-tower.png", kFloorHeight);
    loadLevelButton();
    amountLabel_->setVisible(false);
    return true;
}

void Storage::loadLevelButton() {
    levelMenu().setPosition({body_->width() / 2, body_->height()});
}

Worker* Storage::createWorker() {
    Worker* carrier = addChild(StorageMan::create(*this, kCarrierHome));
    carrier->setStops({carrierStop()});
    return carrier;
}

// The stop lies one tower width to the right of the lift's position, converted to the storage's
// coordinates because the carrier is its child. Without a lift a fixed place on the left is used.
Vec2 Storage::carrierStop() const {
    if (MinerPanel::Elevators.empty()) return kStopWithoutElevator;
    const Elevator& elevator = *MinerPanel::Elevators.front();
    return toLocal(elevator.worldPosition()) + Vec2(elevator.body().width(), 0);
}

void Storage::didLevelUp() {
    if (lacksWorker()) addStorage();
}

void Storage::LoadWork() {
    MinerPanel::sharedManager()->finishStorageStage();
}

}  // namespace game
