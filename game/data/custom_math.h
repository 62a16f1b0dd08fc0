#pragma once

#include <cstdint>
#include <string>

namespace game {

/// Arithmetic on amounts: whole numbers of any size, held as strings of decimal digits. Operands are not checked.
class CustomMath {
public:
    /// Whether the text is one or more digits, as every operand must be.
    static bool isAmount(const std::string& text);

    /// By length first, so leading zeros count.
    static bool isSmaller(const std::string& a, const std::string& b);
    static bool isSmallerOrEqual(const std::string& a, const std::string& b);

    /// Keeps the leading zeros of the longer operand.
    static std::string addition(const std::string& a, const std::string& b);
    /// The absolute difference.
    static std::string subtraction(const std::string& a, const std::string& b);
    static std::string multiplication(const std::string& a, const std::string& b);
    /// Truncates. A divisor below 1 or above 10^17 gives "0".
    static std::string division(const std::string& a, std::int64_t divisor);
    /// A modulus below 1 gives 0.
    static int modulas(const std::string& a, int modulus);
    static std::string exponential(const std::string& base, const std::string& exponent);
    /// Adds that share of the value, truncated.
    static std::string raisedByPercent(const std::string& value, const std::string& percent);

    /// The short form that labels show: at most one decimal, cut off rather than rounded, and a suffix: "1.2K".
    static std::string abbreviationForValue(const std::string& value);
};

}  // namespace game
