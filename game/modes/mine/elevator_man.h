#pragma once

#include "modes/mine/worker.h"

namespace game {

/// The lift and its operator, who empties the shafts' boxes from the top down and brings the ore up to the tower.
class ElevatorMan : public Creatable<ElevatorMan, Worker> {
public:
    bool init(Machine& elevator, Vec2 home);

private:
    void LoadWork(float seconds) override { collectFrom(shaftAtStop(), seconds); }
    void UnloadWork(float seconds) override;
    float LoadTime() const override { return loadTimeAt(shaftAtStop()); }

    /// The stops are the shafts, in the same order.
    Machine& shaftAtStop() const;
};

}  // namespace game
