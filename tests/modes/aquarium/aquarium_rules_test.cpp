/*
 * Checks the sums behind the aquarium, from fish income and prices to levels and the experience
 * bar, against tables of known results. Amounts are decimal strings because they outgrow 64 bits.
 * The rows sit on both sides of each place where a formula changes, so a shifted boundary fails.
 */
#include "modes/aquarium/aquarium_rules.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace game::aquarium_rules;

// The expected amounts were worked out apart from the game, with unbounded integers.

TEST(AquariumRules, IncomeGrowsByTheShareOfTheUnlockLevel) {
    struct Case {
        const char* base;
        int unlockLevel;
        int level;
        const char* income;
    };
    // Past unlock level 1, each level adds a share of the amount so far, cut to a whole number.
    // The share is 20% for unlock levels 2 to 5, then 22%, 25% and 30%, and 10% from 51. So 10 at
    // level 2 goes 10, 12, 14, as 2.4 is cut to 2.
    for (auto [base, unlockLevel, level, income] : {Case{"3", 1, 1, "3"},
                                                    {"3", 1, 10, "30"},
                                                    {"10", 4, 0, "10"},
                                                    {"10", 4, 2, "14"},
                                                    {"1000", 2, 10, "6186"},
                                                    {"1000", 5, 10, "6186"},
                                                    {"1000", 6, 10, "7296"},
                                                    {"1000", 15, 10, "7296"},
                                                    {"1000", 16, 10, "9306"},
                                                    {"1000", 30, 10, "9306"},
                                                    {"1000", 31, 10, "13777"},
                                                    {"1000", 50, 10, "13777"},
                                                    {"1000", 51, 10, "2591"},
                                                    {"50000000000", 21, 200, "1204959932543476352731977508070"}}) {
        EXPECT_EQ(fishIncome(base, unlockLevel, level), income) << "unlock " << unlockLevel << ", level " << level;
    }
}

TEST(AquariumRules, UpgradePriceGrowsByTheShareOfTheCurrentLevel) {
    struct Case {
        const char* buyPrice;
        int level;
        const char* price;
    };
    // A free fish costs 30 + 5 * level. Otherwise the current level picks the share, 15%, 20% from
    // 50 or 30% from 100, and it applies to all steps from the start. That is why the price leaps
    // from 91522 at level 49 to 897628 at 50.
    for (auto [buyPrice, level, price] : {Case{"0", 1, "35"},
                                          {"0", 100, "530"},
                                          {"100", 0, "100"},
                                          {"100", 2, "132"},
                                          {"100", 49, "91522"},
                                          {"100", 50, "897628"},
                                          {"100", 99, "6807320305"},
                                          {"100", 100, "24522179662952"},
                                          {"100", 300, "1507403541791060310618337012426186793"}}) {
        EXPECT_EQ(fishUpgradePrice(buyPrice, level), price) << buyPrice << " at level " << level;
    }
}

TEST(AquariumRules, LevelsNeedMoreExperienceAndPayMore) {
    struct Case {
        int level;
        const char* limit;
        const char* reward;
    };
    // The limit is 250 times a power of the level, and the exponent rises after levels 5, 10, 15
    // and 20: 250 * 5^4 = 156250, but 250 * 6^5 = 1944000. The reward stays 50 times the square of
    // the level.
    for (auto [level, limit, reward] : {Case{1, "250", "50"},
                                        {2, "4000", "200"},
                                        {5, "156250", "1250"},
                                        {6, "1944000", "1800"},
                                        {10, "25000000", "5000"},
                                        {11, "442890250", "6050"},
                                        {15, "2847656250", "11250"},
                                        {16, "1073741824000", "12800"},
                                        {20, "6400000000000", "20000"},
                                        {21, "4169970244550250", "22050"},
                                        {100, "25000000000000000000000", "500000"}}) {
        EXPECT_EQ(experienceLimit(level), limit) << level;
        EXPECT_EQ(levelUpReward(level), reward) << level;
    }
}

TEST(AquariumRules, BarCountsTheHundredthsStrictlyBelowTheExperience) {
    struct Case {
        const char* experience;
        const char* limit;
        int highest;
        int percent;
    };
    // A hundredth is the limit divided by 100 and cut. For 4000 it is 40, so 1600 has 39 of them
    // strictly below it and 1601 has 40. For 250 it is only 2, so 240 runs past the end and
    // `highest` caps it.
    for (auto [experience, limit, highest, percent] : {Case{"0", "250", 100, 0},
                                                       {"1600", "4000", 100, 39},
                                                       {"1601", "4000", 100, 40},
                                                       {"240", "250", 99, 99},
                                                       {"240", "250", 100, 100}}) {
        EXPECT_EQ(experiencePercent(experience, limit, highest), percent) << experience << " of " << limit;
    }
}

}  // namespace
}  // namespace test
