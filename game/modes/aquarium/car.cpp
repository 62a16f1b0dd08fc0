/*
 * Registers a listener whose start handler accepts a touch only if it hits the car.
 */
#include "modes/aquarium/car.h"

namespace game {

void Car::setTouchEnable() {
    addTouchListener({.began = [this](const Touch& touch) { return isHit(touch.location); }});
}

}  // namespace game
