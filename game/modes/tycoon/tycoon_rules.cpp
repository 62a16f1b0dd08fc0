/*
 * Holds the arithmetic and the wording of the mode as functions without state. Money goes in and
 * out as decimal text and is worked on through CustomMath, so it can outgrow the built-in number
 * types. Factors are cut to whole numbers that are not negative before they join such a text.
 */
#include "modes/tycoon/tycoon_rules.h"

#include <algorithm>
#include <cstdint>
#include <ranges>

#include "data/custom_math.h"

namespace game::tycoon {
namespace {

constexpr int kMilestoneAfterTheLast = 100;
/// Far beyond any real value, and within what `CustomMath::division` and a 64-bit integer can take.
constexpr float kLargestWholePart = 1e16f;

/// A minus sign must never get into an amount.
std::string factorText(std::int64_t factor) {
    return std::to_string(std::max<std::int64_t>(factor, 0));
}

// The cap comes before the cast, because converting a float too large for the integer is
// undefined. Zero, negative numbers and NaN all give 0.
std::int64_t wholePart(float number) {
    return number > 0 ? static_cast<std::int64_t>(std::min(number, kLargestWholePart)) : 0;
}

}  // namespace

// Compound growth in whole numbers, cut only at the end. Base 1000 at 10 percent and level 3 has 2
// steps: 110 squared is 12100, the product is 12100000, and dropping 4 digits leaves 1210.
std::string upgradePriceAt(const std::string& base, int percent, int level) {
    const std::string steps = factorText(std::int64_t{level} - 1);
    const std::string growth = CustomMath::exponential(factorText(std::int64_t{percent} + 100), steps);
    const std::string price = CustomMath::multiplication(base, growth);
    // Each step's division by 100 drops two digits.
    const std::size_t dropped = 2 * std::stoul(steps);
    return price.size() > dropped ? price.substr(0, price.size() - dropped) : "0";
}

// Growth is linear in the level: base 200 at 5 percent and level 10 gives 200 + 100 = 300, and
// multipliers of 2 and 3 make it 1800. A reward multiplier of 1.9 counts as 1.
std::string incomeAt(const std::string& base, int percent, int level, const std::string& profitMultiplier,
                     float rewardMultiplier) {
    const std::string growth =
        CustomMath::division(CustomMath::multiplication(base, factorText(std::int64_t{percent} * level)), 100);
    const std::string factor = CustomMath::multiplication(profitMultiplier, factorText(wholePart(rewardMultiplier)));
    return CustomMath::multiplication(CustomMath::addition(base, growth), factor);
}

std::string thousandthsEarnedIn(int seconds, const std::string& income, float cycleSeconds) {
    const std::int64_t milliseconds = std::max<std::int64_t>(wholePart(cycleSeconds * 1000), 1);
    // The million is 1000 milliseconds times 1000 thousandths. An income of 50 every 2.5 seconds
    // gives 50000000 / 2500 = 20000 thousandths a second. The minimum of one millisecond above
    // prevents division by zero.
    const std::string rate = CustomMath::division(CustomMath::multiplication(income, "1000000"), milliseconds);
    return CustomMath::multiplication(rate, factorText(seconds));
}

// Milestones must be sorted by rising level. A level that equals a milestone has reached it: with
// 10 and 25, level 10 has 25 as next and 10 as current.
int nextMilestoneLevel(Milestones milestones, int level) {
    const auto next = std::ranges::upper_bound(milestones, level, {}, &DBAchivementInfo::level);
    return next == milestones.end() ? kMilestoneAfterTheLast : next->level;
}

int currentMilestoneLevel(Milestones milestones, int level) {
    const auto next = std::ranges::upper_bound(milestones, level, {}, &DBAchivementInfo::level);
    return next == milestones.begin() ? 0 : std::prev(next)->level;
}

float levelBarPercentage(int level, int currentMilestone, int nextMilestone) {
    // Also keeps the division below from dividing by zero. Otherwise level 15 between milestones
    // 10 and 30 gives 25 percent.
    if (nextMilestone == currentMilestone || nextMilestone <= level) return 100;
    const float done = static_cast<float>(level) - static_cast<float>(currentMilestone);
    return std::clamp(done / static_cast<float>(nextMilestone - currentMilestone) * 100, 0.0f, 100.0f);
}

std::string levelText(int level, int nextMilestone) {
    const std::string text = std::to_string(level);
    return nextMilestone > level ? text + " / " + std::to_string(nextMilestone) : text;
}

int productTier(Milestones milestones, int nextMilestone) {
    int tier = 1;
    // Rows count from 1, and a short list simply yields fewer tiers. With levels 10, 25, 50 and
    // 100 and 50 as next, rows 1 and 2 lie below it, so the tier is 3; the highest possible is 5.
    for (const std::size_t row : {1u, 2u, 4u, 8u}) {
        if (row <= milestones.size() && milestones[row - 1].level < nextMilestone) ++tier;
    }
    return tier;
}

bool isFree(const std::string& price) {
    return CustomMath::isSmaller(price, "1");
}

std::string moneyText(const std::string& amount) {
    return '$' + CustomMath::abbreviationForValue(amount);
}

std::string priceText(const std::string& price) {
    return isFree(price) ? "Free" : moneyText(price);
}

std::string multiplierNotice(float multiplier, float previousMultiplier, int seconds) {
    // A multiplier of 1 or less means the period is over, so the text names the previous one and
    // ignores the seconds.
    if (multiplier <= 1) return 'X' + factorText(wholePart(previousMultiplier)) + " Profit multiplier has finished";
    std::string text = 'X' + factorText(wholePart(multiplier)) + " Profit multiplier for ";
    // Parts that are zero are left out: 5400 seconds reads as 1 hour 30 min.
    if (const int hours = seconds / 3600; hours > 0) text += std::to_string(hours) + " hour ";
    if (const int minutes = seconds % 3600 / 60; minutes > 0) text += std::to_string(minutes) + " min ";
    if (const int rest = seconds % 60; rest > 0) text += std::to_string(rest) + " sec";
    return text;
}

}  // namespace game::tycoon
