/*
 * Does decimal arithmetic straight on digit strings, so amounts can outgrow the built-in integers.
 * Addition and subtraction work from the last digit up, division and remainder from the first
 * digit down, and multiplication goes through six-digit groups. The rest is built on these: powers
 * by repeated squaring, percentages by a product and a division, "or equal" by an addition. No
 * state is kept between calls.
 */
#include "data/custom_math.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace game {
namespace {

// The running remainder stays below the divisor, so ten times it plus a digit stays below 10^18,
// which fits in 64 bits.
constexpr std::int64_t kLargestDivisor = 100'000'000'000'000'000;

// Long products are worked out in groups of digits, with room to add up a whole column before carrying.
constexpr std::size_t kGroupDigits = 6;
// Must equal 10 to the power of kGroupDigits. Two groups multiply to less than 10^12, so a 64-bit
// column can add up millions of such products.
constexpr std::int64_t kGroupBase = 1'000'000;

constexpr std::string_view kNamedSuffixes = "KMBT";
constexpr std::size_t kLetters = 26;

char characterOf(std::int64_t digit) {
    return static_cast<char>('0' + digit);
}

/// The digit of weight 10^`place`, or 0 beyond the number.
int digitAt(const std::string& number, std::size_t place) {
    return place < number.size() ? number[number.size() - 1 - place] - '0' : 0;
}

// "000" and an empty text both become "0".
std::string withoutLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

/// Least significant first.
std::vector<std::int64_t> groupsOf(const std::string& number) {
    // Rounded up, so "1234567" gets two groups: 234567, then 1.
    std::vector<std::int64_t> groups((number.size() + kGroupDigits - 1) / kGroupDigits);
    for (std::size_t place = number.size(); place-- > 0;) {
        std::int64_t& group = groups[place / kGroupDigits];
        group = group * 10 + digitAt(number, place);
    }
    return groups;
}

// 1 to 4 dropped groups give a named letter, 5 to 30 "a" to "z", 31 to 706 "aa" to "zz", and more
// give "im". The count must be at least 1, since it is used less one as an index.
std::string suffixFor(std::size_t droppedGroups) {
    if (droppedGroups <= kNamedSuffixes.size()) return {kNamedSuffixes[droppedGroups - 1]};
    const auto letter = [](std::size_t index) { return static_cast<char>('a' + index); };
    std::size_t index = droppedGroups - kNamedSuffixes.size() - 1;
    if (index < kLetters) return {letter(index)};
    index -= kLetters;
    return index < kLetters * kLetters ? std::string{letter(index / kLetters), letter(index % kLetters)} : "im";
}

}  // namespace

bool CustomMath::isAmount(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool CustomMath::isSmaller(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

bool CustomMath::isSmallerOrEqual(const std::string& a, const std::string& b) {
    // For whole numbers, a <= b means the same as a < b + 1.
    return isSmaller(a, addition(b, "1"));
}

std::string CustomMath::addition(const std::string& a, const std::string& b) {
    std::string sum(std::max(a.size(), b.size()), '0');
    int carry = 0;
    for (std::size_t place = 0; place < sum.size(); ++place) {
        // 95 + 7: 12 leaves 2 and carries 1, then 9 + 0 + 1 leaves 0 and carries 1, which goes in
        // front: "102".
        carry += digitAt(a, place) + digitAt(b, place);
        sum[sum.size() - 1 - place] = characterOf(carry % 10);
        carry /= 10;
    }
    return carry == 0 ? sum : characterOf(carry) + sum;
}

std::string CustomMath::subtraction(const std::string& a, const std::string& b) {
    if (isSmaller(a, b)) return subtraction(b, a);
    std::string difference = a;
    int borrow = 0;
    for (std::size_t place = 0; place < a.size(); ++place) {
        const int digit = digitAt(a, place) - digitAt(b, place) - borrow;
        // 100 - 1: the last two places each fall to -1, become 9 and borrow, and the first place
        // ends at 0. That gives "099", hence the trimming below.
        borrow = digit < 0 ? 1 : 0;
        difference[a.size() - 1 - place] = characterOf(digit + 10 * borrow);
    }
    return withoutLeadingZeros(difference);
}

std::string CustomMath::multiplication(const std::string& a, const std::string& b) {
    const std::vector<std::int64_t> left = groupsOf(a);
    const std::vector<std::int64_t> right = groupsOf(b);
    // A product never has more groups than both operands together, so no carry is left after the
    // last column.
    std::vector<std::int64_t> columns(left.size() + right.size());
    for (std::size_t row = 0; row < left.size(); ++row) {
        for (std::size_t column = 0; column < right.size(); ++column)
            columns[row + column] += left[row] * right[column];
    }

    std::string product(columns.size() * kGroupDigits, '0');
    auto digit = product.rbegin();
    std::int64_t carry = 0;
    for (const std::int64_t column : columns) {
        // A column of 999998000001 writes 000001 and carries 999998 into the next one.
        std::int64_t group = (column + carry) % kGroupBase;
        carry = (column + carry) / kGroupBase;
        for (std::size_t count = 0; count < kGroupDigits; ++count, group /= 10) *digit++ = characterOf(group % 10);
    }
    return withoutLeadingZeros(product);
}

std::string CustomMath::division(const std::string& a, std::int64_t divisor) {
    if (divisor < 1 || divisor > kLargestDivisor) return "0";
    std::string quotient = a;
    std::int64_t remainder = 0;
    for (char& digit : quotient) {
        remainder = remainder * 10 + (digit - '0');
        // One digit at most, because the remainder was below the divisor before this digit joined
        // it. 725 / 6 gives 1, 2, 0 with 5 left over: "120".
        digit = characterOf(remainder / divisor);
        remainder %= divisor;
    }
    return withoutLeadingZeros(quotient);
}

int CustomMath::modulas(const std::string& a, int modulus) {
    if (modulus < 1) return 0;
    // 64 bits wide, since ten times a remainder can exceed an int when the modulus is large.
    std::int64_t remainder = 0;
    for (const char digit : a) remainder = (remainder * 10 + (digit - '0')) % modulus;
    return static_cast<int>(remainder);
}

std::string CustomMath::exponential(const std::string& base, const std::string& exponent) {
    if (base.empty() || exponent.empty()) return "0";
    if (exponent == "0") return "1";
    if (exponent == "1") return base;
    // Halving the exponent keeps the recursion shallow. 3 to the 5th: the root is 9, its square
    // 81, and the odd exponent adds one more factor of 3: 243.
    const std::string root = exponential(base, division(exponent, 2));
    const std::string square = multiplication(root, root);
    return modulas(exponent, 2) == 1 ? multiplication(square, base) : square;
}

std::string CustomMath::raisedByPercent(const std::string& value, const std::string& percent) {
    // Multiplying first keeps the precision: 15 percent of 150 is 2250 / 100 = 22, giving "172".
    return addition(value, division(multiplication(value, percent), 100));
}

std::string CustomMath::abbreviationForValue(const std::string& value) {
    // As in every sum.
    if (value.empty()) return "0";
    if (value.size() <= 3) return value;
    // Leaves one to three leading digits: "1234567" drops two groups and keeps "1", so the result
    // is "1.2M".
    const std::size_t droppedGroups = (value.size() - 1) / 3;
    const std::size_t kept = value.size() - 3 * droppedGroups;
    std::string text = value.substr(0, kept);
    // A zero decimal is left out: "12045" becomes "12K".
    if (value[kept] != '0') text += {'.', value[kept]};
    return text + suffixFor(droppedGroups);
}

}  // namespace game
