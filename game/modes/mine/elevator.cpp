/*
 * Sets up the lift tower from its row and gives the lift its stops. `loadDestination` works on the
 * shafts and lifts that exist when it is called, so it has to follow `addElevator` and run again
 * when a shaft is added.
 */
#include "modes/mine/elevator.h"

#include "modes/mine/elevator_man.h"
#include "modes/mine/mine.h"
#include "modes/mine/miner_panel.h"

namespace game {
namespace {

constexpr float kFloorHeight = 15;
constexpr Vec2 kLiftHome{0, -160};

}  // namespace

bool Elevator::init(const DBMyElevator& row) {
    if (!CrewedMachine::init(row, MachineGrowth::ofElevator())) return false;
    loadBuilding("lift-tower.png", kFloorHeight);
    loadLevelButton();
    // Ore is saved as a sum that starts from `amount_`, so without this the next save would drop
    // what the row held.
    amount_ = row.storage;
    showAmount();
    return true;
}

void Elevator::loadLevelButton() {
    levelMenu().setPosition({body_->width() / 2, body_->height() * 0.75f});
}

Worker* Elevator::createWorker() {
    return body_->addChild(ElevatorMan::create(*this, kLiftHome));
}

void Elevator::loadDestination() {
    std::vector<Vec2> stops;
    // The stops keep the panel's order, because `ElevatorMan` finds a shaft by the index of its
    // stop.
    for (const Mine* shaft : MinerPanel::sharedManager()->mines())
        stops.emplace_back(kLiftHome.x, toLocal(shaft->worldPosition()).y);
    for (Worker* lift : workers()) lift->setStops(stops);
}

void Elevator::LoadWork() {
    MinerPanel::sharedManager()->finishLiftStage();
}

}  // namespace game
