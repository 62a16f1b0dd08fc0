#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The integer at the start of a text, after any white space and an optional sign; what follows it is ignored.
/// Empty when there is no digit or the number does not fit.
std::optional<int> leadingInteger(std::string_view text);

/// The same for a finite decimal number with "." as its point, whatever the locale: "8.1.0" gives 8.1.
std::optional<float> leadingDecimal(std::string_view text);

}  // namespace engine
