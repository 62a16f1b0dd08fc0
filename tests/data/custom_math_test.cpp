/*
 * Checks arithmetic on whole numbers that are kept as decimal strings, so that they can outgrow
 * the built-in types. It covers comparing, calculating and shortening for display, with empty
 * strings, leading zeros and division by zero among the inputs.
 */
#include "data/custom_math.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Case {
    std::string a, b, result;
};

void expectAll(std::string (*operation)(const std::string&, const std::string&), std::initializer_list<Case> cases) {
    for (const auto& [a, b, result] : cases) EXPECT_EQ(operation(a, b), result) << a << ", " << b;
}

TEST(CustomMath, ComparesByLengthThenDigits) {
    EXPECT_TRUE(CustomMath::isSmaller("9", "10"));
    EXPECT_TRUE(CustomMath::isSmaller("", "0"));
    // Length decides before the digits do and leading zeros count, so "010" ranks above "99"
    // although its value is less.
    EXPECT_FALSE(CustomMath::isSmaller("010", "99"));
    EXPECT_FALSE(CustomMath::isSmaller("5", "5"));
    EXPECT_TRUE(CustomMath::isSmallerOrEqual("9", "9"));
    EXPECT_FALSE(CustomMath::isSmallerOrEqual("10", "9"));
}

// The long numbers were worked out with Python's integers.
TEST(CustomMath, ComputesOnNumbersOfAnyLength) {
    const std::string a = "98765432109876543210987654321098765";
    const std::string b = "99999999999000000000123";
    // The result keeps the width of the longer number, so "007" and "1" give "008", and two empty
    // strings give an empty one.
    expectAll(CustomMath::addition,
              {{"999", "1", "1000"}, {"007", "1", "008"}, {"", "", ""}, {a, b, "98765432109976543210986654321098888"}});
    // The result is the distance between the two numbers without a sign, so 3 and 10 give 7 in
    // this order too.
    expectAll(
        CustomMath::subtraction,
        {{"3", "10", "7"}, {"100", "100", "0"}, {"1000", "1", "999"}, {b, a, "98765432109776543210988654321098642"}});
    expectAll(CustomMath::multiplication, {{"0", "12345", "0"},
                                           {"", "7", "0"},
                                           {"999999", "9999999", "9999989000001"},
                                           {a, b, "9876543210888888889001037037048403660493852716481495148095"}});
    expectAll(CustomMath::exponential, {{"7", "0", "1"},
                                        {"", "3", "0"},
                                        {"2", "10", "1024"},
                                        {"3", "101", "1546132562196033993109383389296863818106322566003"}});

    EXPECT_EQ(CustomMath::division(a, 214748364), "459912384291209516320169285");
    EXPECT_EQ(CustomMath::division("0500", 100), "5");
    EXPECT_EQ(CustomMath::division("99", 100), "0");
    // Dividing by zero gives 0, as does the remainder further down, and no error is raised.
    EXPECT_EQ(CustomMath::division("99", 0), "0");
    EXPECT_EQ(CustomMath::modulas(a, 214748364), 164299025);
    EXPECT_EQ(CustomMath::modulas(a, 0), 0);
}

TEST(CustomMath, AbbreviatesWithoutRounding) {
    // Digits are cut off, not rounded: 1999 gives 1.9K, and 1050 gives 1K because a zero after the
    // point is dropped. The length decides the unit, so "0123" counts as thousands and gives 0.1K.
    for (const auto& [amount, shown] :
         {std::pair{"999", "999"}, {"1050", "1K"}, {"1999", "1.9K"}, {"999999", "999.9K"}, {"0123", "0.1K"}}) {
        EXPECT_EQ(CustomMath::abbreviationForValue(amount), shown);
    }
    // Each three zeros move on by one unit, and one or two left over stay in the number. So 14
    // zeros are four steps and two zeros, 100T. From 15 zeros on the units are letters, a to z up
    // to 92 zeros, then pairs from aa at 93.
    for (const auto& [zeros, shown] : {std::pair{6u, "1M"},
                                       {9, "1B"},
                                       {14, "100T"},
                                       {15, "1a"},
                                       {92, "100z"},
                                       {93, "1aa"},
                                       {168, "1az"},
                                       {171, "1ba"},
                                       {2120, "100zz"},
                                       {2121, "1im"}}) {
        EXPECT_EQ(CustomMath::abbreviationForValue('1' + std::string(zeros, '0')), shown);
    }
}

}  // namespace
}  // namespace game
