#pragma once

#include "app/engine.h"

namespace game {

/// A car of the traffic mode. It has no picture and does not move; it can only take the touches that begin on it.
class Car : public Creatable<Car> {
public:
    bool init() { return true; }
    /// Neither argument has an effect.
    bool init(int, bool) { return init(); }

    void setTouchEnable();
};

}  // namespace game
