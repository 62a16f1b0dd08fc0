/*
 * Gives a worker the miner's figure and handles both ends of its trip, telling the shaft of a load
 * only if deliver() succeeds.
 */
#include "modes/mine/minar.h"

#include "modes/mine/machine.h"

namespace game {

bool Minar::init(Machine& shaft, Vec2 home) {
    if (!Worker::init(shaft, home)) return false;
    loadFigure("miner.png", "tap-worker.mp3");
    placeLabel({width() / 2, height() + kLabelAboveHead});
    return true;
}

void Minar::LoadWork(float seconds) {
    carried_ = parameters_.capacity;
    faceLeftAfter(seconds, true);
}

void Minar::UnloadWork(float seconds) {
    if (deliver()) owner_->LoadWork();
    faceLeftAfter(seconds, false);
}

}  // namespace game
