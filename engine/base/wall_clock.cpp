#include "engine/base/wall_clock.h"

#include <ctime>
#include <optional>

namespace engine::wall_clock {
namespace {

/// Sixty sixtieths of a second must make a whole one.
constexpr double kRoundingSlack = 1e-5;

std::optional<std::int64_t> fixedAt;
double sinceFixed = 0;

}  // namespace

std::int64_t now() {
    return fixedAt ? *fixedAt + static_cast<std::int64_t>(sinceFixed + kRoundingSlack) : std::time(nullptr);
}

void fix(std::int64_t secondsSince1970) {
    fixedAt = secondsSince1970;
    sinceFixed = 0;
}

void advance(double seconds) {
    sinceFixed += seconds;
}

}  // namespace engine::wall_clock
