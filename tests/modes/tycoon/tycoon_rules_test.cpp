/*
 * Compares the tycoon rules with results worked out by hand or elsewhere. Amounts are passed as
 * decimal strings, because some prices and incomes here outgrow 64-bit integers. The cases also
 * pin down where a fraction is dropped, so reordering a multiplication and a division changes a
 * digit and fails.
 */
#include "modes/tycoon/tycoon_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace game::tycoon {
namespace {

std::vector<DBAchivementInfo> milestonesAt(std::initializer_list<int> levels) {
    std::vector<DBAchivementInfo> milestones;
    for (const int level : levels) milestones.emplace_back().level = level;
    return milestones;
}

// The long numbers in this file were worked out with Python's integers.

TEST(TycoonRules, UpgradePriceIsCompoundedExactlyAndTruncatedOnce) {
    struct Case {
        const char* base;
        int percent, level;
        const char* price;
    };
    // Level 1 costs the base price, so level 3 compounds twice: 100 * 1.15 * 1.15 = 132.25, cut to
    // 132.
    for (const auto [base, percent, level, price] :
         {Case{"100", 15, 1, "100"},
          {"100", 15, 3, "132"},
          {"100", 0, 500, "100"},
          {"0", 15, 9, "0"},
          {"15", 11, 1000, "28428049758255086288668365400348356432698774610"},
          {"700000000000", 3, 4321, "20040509856910417009804076154147065403792338057084163439673000989609"}}) {
        EXPECT_EQ(upgradePriceAt(base, percent, level), price) << base << " at " << level;
    }
}

TEST(TycoonRules, IncomeGrowsLinearlyAndNeverOverflows) {
    EXPECT_EQ(incomeAt("50", 25, 4, "2", 2.0f), "400");
    // The multiplier is cut to a whole number, so 1.9 counts as 1: 50 * (100 + 4 * 25) / 100 =
    // 100, times 2, times 1.
    EXPECT_EQ(incomeAt("50", 25, 4, "2", 1.9f), "200");
    EXPECT_EQ(incomeAt("7", 33, 1, "1", 1), "9");
    // The fraction goes before the other factors come in: 2500350029170.75 becomes 2500350029170,
    // and only then is multiplied by 756000 and 2.
    EXPECT_EQ(incomeAt("600000007", 125, 3333, "756000", 2), "3780529244105040000");
    EXPECT_EQ(incomeAt("5", 2'000'000'000, 5000, "2147483647", 2), "2147483647021474836470");
}

TEST(TycoonRules, EarningsTruncateTheRateAndSurviveAnyCycleTime) {
    EXPECT_EQ(thousandthsEarnedIn(120, "50", 2.5f), "2400000");
    // 7000 / 3 is cut to 2333 thousandths a second before the six seconds multiply it, hence 13998
    // and not 14000.
    EXPECT_EQ(thousandthsEarnedIn(6, "7", 3), "13998");
    // A cycle of zero must not divide by zero; it earns as much as a cycle of one thousandth of a
    // second.
    EXPECT_EQ(thousandthsEarnedIn(1, "7", 0), "7000000");
    EXPECT_EQ(thousandthsEarnedIn(1, "1000000", 1e6f), "1000");
    EXPECT_EQ(thousandthsEarnedIn(1, "7", std::numeric_limits<float>::infinity()), "0");
}

TEST(TycoonRules, MilestonesAroundALevelSetTheBarAndTheProduct) {
    const auto milestones = milestonesAt({10, 20, 30, 40, 50, 60, 70, 80, 200});
    struct Case {
        int level, current, next;
        float bar;
        int tier;
    };
    // Past the last milestone, as at 250, the next level is given as 100. That is below the
    // current one, yet the bar must be full.
    for (const auto [level, current, next, bar, tier] : {Case{1, 0, 10, 10, 1},
                                                         {10, 10, 20, 0, 2},
                                                         {25, 20, 30, 50, 3},
                                                         {40, 40, 50, 0, 4},
                                                         {140, 80, 200, 50, 5},
                                                         {250, 200, 100, 100, 5}}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(currentMilestoneLevel(milestones, level), current);
        EXPECT_EQ(nextMilestoneLevel(milestones, level), next);
        EXPECT_FLOAT_EQ(levelBarPercentage(level, current, next), bar);
        EXPECT_EQ(productTier(milestones, next), tier);
    }
    // Equal bounds leave a span of zero, which must not be divided by.
    EXPECT_EQ(levelBarPercentage(100, 100, 100), 100);
    EXPECT_EQ(levelBarPercentage(150, 0, 100), 100);
    EXPECT_EQ(levelText(25, 30), "25 / 30");
    EXPECT_EQ(levelText(250, 100), "250");
    EXPECT_EQ(levelText(100, 100), "100");
    EXPECT_EQ(productTier(milestonesAt({10, 20}), 100), 3);
    EXPECT_EQ(productTier({}, nextMilestoneLevel({}, 5)), 1);
}

TEST(TycoonRules, MultiplierNoticeNamesOnlyTheUnitsThatOccur) {
    EXPECT_EQ(multiplierNotice(2.9f, 1, 300), "X2 Profit multiplier for 5 min ");
    EXPECT_EQ(multiplierNotice(2, 1, 3725), "X2 Profit multiplier for 1 hour 2 min 5 sec");
    EXPECT_EQ(multiplierNotice(2, 1, 3600), "X2 Profit multiplier for 1 hour ");
    // The first multiplier is below the second, so the notice names the one that ended.
    EXPECT_EQ(multiplierNotice(1, 2, 300), "X2 Profit multiplier has finished");
}

}  // namespace
}  // namespace game::tycoon
