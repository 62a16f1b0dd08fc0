/*
 * Holds the figures that set the kinds of machine apart, and derives price, capacity and crew from
 * a level. The arithmetic is done by the step functions of `Machine`, on decimal strings.
 */
#include "modes/mine/machine_growth.h"

#include <algorithm>

#include "data/custom_math.h"
#include "data/db_shaft_info.h"
#include "modes/mine/machine.h"
#include "modes/mine/machine_record.h"

namespace game {
namespace {

// From the third shaft on, each holds ten times as much as the one before: "10000" for shaft 3 and
// "100000" for shaft 4. Numbers below 1 count as the first shaft.
std::string baseCapacityOfShaft(int shaftNumber) {
    if (shaftNumber <= 1) return "20";
    if (shaftNumber == 2) return "1000";
    return CustomMath::multiplication(baseCapacityOfShaft(shaftNumber - 1), "10");
}

}  // namespace

MachineGrowth MachineGrowth::ofShaft(int shaftNumber) {
    return {.purchasePrice = DBShaftInfo::getMinePuchasePrice(shaftNumber, MachineRecord::kType),
            .upgradePercent = "16",
            .baseCapacity = baseCapacityOfShaft(shaftNumber),
            .capacityPercent = "10",
            .bonusPercent = "100",
            .workerLevels = {10, 50, 100, 200, 400}};
}

MachineGrowth MachineGrowth::ofElevator() {
    return {.purchasePrice = "480",
            .upgradePercent = "20",
            .baseCapacity = "600",
            .capacityPercent = "33",
            .bonusPercent = "0",
            .workerLevels = {}};
}

MachineGrowth MachineGrowth::ofStorage() {
    return {.purchasePrice = "480",
            .upgradePercent = "20",
            .baseCapacity = "1000",
            .capacityPercent = "30",
            .bonusPercent = "0",
            .workerLevels = {25, 50, 200, 400}};
}

std::string MachineGrowth::upgradePriceAt(int level) const {
    // Level 1 takes no step and costs the purchase price. At "480" and 20 percent, level 2 costs
    // 576 and level 3 costs 691, cut from 691.2.
    return Machine::getLevelUpdatetePrice(purchasePrice, upgradePercent, 1, level);
}

// At level 1 the range from 2 to 2 is empty, which leaves the base capacity. Level 10 is the first
// whose steps include 10.
std::string MachineGrowth::capacityAt(int level) const {
    // A step bears the number of the level that it reaches, so a milestone's bonus counts from that level on.
    return Machine::getStorageAtLevel(baseCapacity, capacityPercent, bonusPercent, 2, level + 1);
}

int MachineGrowth::workersAt(int level) const {
    // A level equal to an entry already counts: a shaft at level 50 has passed 10 and 50, which
    // makes three workers.
    return 1 + static_cast<int>(std::ranges::count_if(workerLevels, [level](int needed) { return needed <= level; }));
}

}  // namespace game
