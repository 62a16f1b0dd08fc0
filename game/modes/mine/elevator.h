#pragma once

#include "modes/mine/crewed_machine.h"

namespace game {

/// The lift tower, which holds the ore that its lift brings up until the carriers fetch it.
class Elevator : public Creatable<Elevator, CrewedMachine> {
public:
    bool init(const DBMyElevator& row);

    /// Adds the lift, which the tutorial holds back at first. It has no stops until `loadDestination`.
    void addElevator() { addWorker(); }
    /// Gives the lift a stop at every shaft.
    void loadDestination();
    void loadElevator() {}

    void LoadWork() override;

private:
    void loadLevelButton();
    Worker* createWorker() override;
};

}  // namespace game
