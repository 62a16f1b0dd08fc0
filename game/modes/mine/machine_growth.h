#pragma once

#include <string>
#include <vector>

namespace game {

/// How a machine's price, capacity and crew follow from its level.
struct MachineGrowth {
    /// Shafts count from 1.
    static MachineGrowth ofShaft(int shaftNumber);
    static MachineGrowth ofElevator();
    static MachineGrowth ofStorage();

    /// The price of the step from `level` to the next.
    std::string upgradePriceAt(int level) const;
    std::string capacityAt(int level) const;
    int workersAt(int level) const;

    /// The upgrade price at level 1.
    std::string purchasePrice;
    std::string upgradePercent;
    /// The capacity at level 1.
    std::string baseCapacity;
    std::string capacityPercent;
    /// What reaching a milestone level adds to the capacity.
    std::string bonusPercent;
    /// Each of these brings a further worker to join the first.
    std::vector<int> workerLevels;
};

}  // namespace game
