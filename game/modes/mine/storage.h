#pragma once

#include "modes/mine/crewed_machine.h"

namespace game {

/// The warehouse on the quay, whose carriers turn the lift tower's ore into coins. Its amount is all that they have
/// sold since the launch, and is neither shown nor saved.
class Storage : public Creatable<Storage, CrewedMachine> {
public:
    bool init(const DBMyStorage& row);

    /// Adds the carriers that the level allows and the storage lacks. The tutorial holds them back at first.
    void loadStorage() { completeCrew(); }
    /// Adds one carrier.
    void addStorage() { addWorker(); }

    /// The coins of a sale have arrived.
    void LoadWork() override;

private:
    void loadLevelButton();
    Worker* createWorker() override;
    Vec2 carrierStop() const;
    void didLevelUp() override;
};

}  // namespace game
