/*
 * Parses a leading number with `std::from_chars`, adding the white space and plus sign which that
 * does not accept.
 */
#include "engine/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> leading(std::string_view text) {
    // In blank text nothing is found, and the clamp removes all of it instead of overrunning.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // "+-5" keeps its plus and so fails, rather than passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> leadingInteger(std::string_view text) {
    return leading<int>(text);
}

std::optional<float> leadingDecimal(std::string_view text) {
    const auto number = leading<float>(text);
    // Rejects "inf" and "nan", which parse successfully.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace engine
