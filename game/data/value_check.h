#pragma once

#include <optional>
#include <string>

namespace game {

/// Looks at the values of a catalogue row that feed the arithmetic, and describes the first that it cannot take:
/// "base_income \"-7\" is not a plain number".
class ValueCheck {
public:
    /// Digits without a leading zero, as the save keeps amounts: a sign, a point or a leading zero would make sums
    /// and comparisons wrong.
    void amount(const char* column, const std::string& value);
    void atLeast(const char* column, int value, int lowest);

    const std::optional<std::string>& flaw() const { return flaw_; }

private:
    void note(const char* column, const std::string& value, const std::string& fault);

    std::optional<std::string> flaw_;
};

}  // namespace game
