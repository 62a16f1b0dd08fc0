/*
 * Works out the mine's prices and its workers' figures. Purchase prices are digit strings
 * multiplied up shaft by shaft, upgrade costs rise in a straight line with the level, and speed
 * and storage grow by compounding a base value from the catalogue.
 */
#include "data/db_shaft_info.h"

#include <array>
#include <cmath>
#include <limits>

#include "data/custom_math.h"

namespace game {
namespace {

// Fixed prices of shafts 1 to 3; later ones are derived from the last.
constexpr std::array kFirstShaftPrices{"10", "1000", "30000"};
constexpr int kFirstShafts = kFirstShaftPrices.size();
constexpr int kLevelsPerSpeedStep = 25;

// Compounds from level 2 on and truncates: base 100 at 1.08 gives 116 on level 3. A base of 0
// returns early, because 0 times an infinite power is NaN, which clamping would let through. The
// clamp itself is needed because converting a double beyond the int range is undefined.
int grown(int base, double factorPerLevel, int level) {
    if (level <= 1 || base == 0) return base;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<double>(base * std::pow(factorPerLevel, level - 1), Limits::min(), Limits::max()));
}

}  // namespace

DBShaftInfo DBShaftInfo::getShaftInfoByShaftId(int shaftId) {
    return copyWhere(&DBShaftInfo::shaft_id, shaftId);
}

DBShaftInfo DBShaftInfo::getShaftInfoByMineType(int mineType) {
    return copyWhere(&DBShaftInfo::minetype, mineType);
}

std::string DBShaftInfo::getMinePuchasePrice(int shaftNumber, int mineType) {
    if (shaftNumber <= 0 || mineType <= 0) return "0";
    std::string price = kFirstShaftPrices[static_cast<std::size_t>(std::min(shaftNumber, kFirstShafts) - 1)];
    // Shaft 4 costs 30000 * 20 = 600000 and shaft 5 costs 12000000. Shaft 6 takes the usual 20 and
    // then 10 * (6 / 5) = 10 more: 2400000000.
    for (int number = kFirstShafts + 1; number <= shaftNumber; ++number) {
        price = CustomMath::multiplication(price, "20");
        // Each further group of five shafts starts with a jump.
        if (number % 5 == 1) price = CustomMath::multiplication(price, std::to_string(10 * (number / 5)));
    }
    return price;
}

std::string DBShaftInfo::getShaftUpdateCostAtLevel(int level, int /*mineType*/) {
    // Level 7 costs "70". The level must not be negative, as a minus sign is no digit.
    return CustomMath::multiplication("10", std::to_string(level));
}

std::string DBShaftInfo::getElevatorUpdateCostAtLevel(int level, int mineType) {
    return getShaftUpdateCostAtLevel(level, mineType);
}

std::string DBShaftInfo::getStorageUpdateCostAtLevel(int level, int mineType) {
    return getShaftUpdateCostAtLevel(level, mineType);
}

bool DBShaftInfo::getWorkerMoveSpeedIncrementAtLevel(int level, int /*mineType*/) {
    // True at 25, 50, 75 and so on. 0 is a multiple of 25 as well, so the first test excludes it.
    return level > 1 && level % kLevelsPerSpeedStep == 0;
}

int DBShaftInfo::getWorkingSpeedAtLevel(int level, int mineType) {
    return grown(getShaftInfoByMineType(mineType).working_speed, 1.08, level);
}

int DBShaftInfo::getWorkerStorageAtLevel(int level, int mineType) {
    return grown(getShaftInfoByMineType(mineType).worker_storage, 1.1, level);
}

}  // namespace game
