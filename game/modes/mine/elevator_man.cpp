/*
 * Gives the lift its figure, reports each successful delivery to the tower, and uses `stopIndex_`
 * as an index into the panel's shafts, which must therefore match the stops.
 */
#include "modes/mine/elevator_man.h"

#include "modes/mine/mine.h"
#include "modes/mine/miner_panel.h"

namespace game {

bool ElevatorMan::init(Machine& elevator, Vec2 home) {
    if (!Worker::init(elevator, home)) return false;
    loadFigure("lift.png", "tap-lift.mp3");
    placeLabel(centre() + Vec2(5, 50));
    return true;
}

void ElevatorMan::UnloadWork(float /*seconds*/) {
    if (deliver()) owner_->LoadWork();
}

Machine& ElevatorMan::shaftAtStop() const {
    return *MinerPanel::sharedManager()->mines()[stopIndex_];
}

}  // namespace game
