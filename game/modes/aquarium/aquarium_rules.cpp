/*
 * Computes the aquarium's economy on amounts held as decimal strings, with all arithmetic on them
 * done by CustomMath. The functions share no state: most look up a percentage or an exponent in a
 * table of level bands and then compound, multiply or raise the amount with it.
 */
#include "modes/aquarium/aquarium_rules.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <ranges>

#include "data/custom_math.h"

namespace game::aquarium_rules {
namespace {

/// A value that holds from the end of the band before it up to `lastLevel`.
struct Band {
    int lastLevel;
    int value;
};

using Bands = std::initializer_list<Band>;

// Closes each table, so that a lookup finds a band for every level.
constexpr int kAnyLevel = std::numeric_limits<int>::max();
constexpr Bands kIncomePercentByUnlockLevel{{5, 20}, {15, 22}, {30, 25}, {50, 30}, {kAnyLevel, 10}};
constexpr Bands kPricePercentByFishLevel{{49, 15}, {99, 20}, {kAnyLevel, 30}};
constexpr Bands kLimitExponentByLevel{{5, 4}, {10, 5}, {15, 6}, {20, 8}, {kAnyLevel, 10}};

constexpr std::int64_t kFreeFishUpgradeBase = 30;
constexpr std::int64_t kFreeFishUpgradeStep = 5;
constexpr const char* kFirstExperienceLimit = "250";
constexpr const char* kFirstLevelUpReward = "50";

// Finds the first band whose last level is not below `level`, so a band includes its end: unlock
// level 5 gives 20 percent and 6 gives 22. The bands must ascend and end with `kAnyLevel`, or the
// search could run off the table.
int valueAt(Bands bands, int level) {
    return std::ranges::lower_bound(bands, level, {}, &Band::lastLevel)->value;
}

/// Every step truncates, so there is no shortcut through a power.
std::string compounded(std::string amount, int percent, int steps) {
    const std::string share = std::to_string(percent);
    for (int step = 0; step < steps; ++step) amount = CustomMath::raisedByPercent(amount, share);
    return amount;
}

std::string power(int base, int exponent) {
    return CustomMath::exponential(std::to_string(base), std::to_string(exponent));
}

}  // namespace

std::string fishIncome(const std::string& baseIncome, int unlockLevel, int level) {
    if (unlockLevel <= 1) return CustomMath::multiplication(baseIncome, std::to_string(level));
    // The first level already brings one raise: a base of 100 with unlock level 5 earns 120 at
    // level 1 and 144 at level 2.
    return compounded(baseIncome, valueAt(kIncomePercentByUnlockLevel, unlockLevel), level);
}

std::string fishUpgradePrice(const std::string& buyPrice, int level) {
    // Compounding a price of zero would leave it at zero, so a free fish follows a straight line
    // instead: 35 at level 1, 40 at level 2.
    if (buyPrice == "0") return std::to_string(kFreeFishUpgradeBase + kFreeFishUpgradeStep * level);
    return compounded(buyPrice, valueAt(kPricePercentByFishLevel, level), level);
}

// The exponent jumps between bands: level 5 needs 5^4 × 250 = 156250, level 6 already 6^5 × 250 =
// 1944000.
std::string experienceLimit(int level) {
    return CustomMath::multiplication(power(level, valueAt(kLimitExponentByLevel, level)), kFirstExperienceLimit);
}

int experiencePercent(const std::string& experience, const std::string& limit, int highest) {
    const std::string hundredth = CustomMath::division(limit, 100);
    const auto isPassed = [&](int percent) {
        return CustomMath::isSmaller(CustomMath::multiplication(hundredth, std::to_string(percent)), experience);
    };
    const auto percents = std::views::iota(1, highest + 1);
    // A binary search, which works because the percentages that are passed all come before those
    // that are not. With a limit of 4000 a hundredth is 40; an experience of 1000 passes 24 (960)
    // but not 25 (1000), so the result is 24. No experience gives 0.
    return static_cast<int>(std::ranges::partition_point(percents, isPassed) - percents.begin());
}

// Grows with the square of the level: leaving level 3 pays 9 × 50 = 450.
std::string levelUpReward(int level) {
    return CustomMath::multiplication(power(level, 2), kFirstLevelUpReward);
}

}  // namespace game::aquarium_rules
