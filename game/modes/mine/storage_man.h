#pragma once

#include "modes/mine/worker.h"

namespace game {

/// A carrier, who fetches ore from the lift tower and sells it at the storage for a coin apiece.
class StorageMan : public Creatable<StorageMan, Worker> {
public:
    bool init(Machine& storage, Vec2 home);

private:
    void LoadWork(float seconds) override;
    void UnloadWork(float seconds) override;
    float LoadTime() const override;

    /// The coins of a sale fly to the top bar.
    void showSale();
};

}  // namespace game
