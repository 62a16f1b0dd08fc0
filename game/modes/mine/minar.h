#pragma once

#include "modes/mine/worker.h"

namespace game {

/// A miner, who digs a full load at the rock face and drops it in the shaft's box.
class Minar : public Creatable<Minar, Worker> {
public:
    bool init(Machine& shaft, Vec2 home);

private:
    void LoadWork(float seconds) override;
    void UnloadWork(float seconds) override;
    float LoadTime() const override { return kHandlingSeconds; }
    float UnloadTime() const override { return 0; }
};

}  // namespace game
