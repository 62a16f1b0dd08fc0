#pragma once

#include <cstdint>

/// The one source of the time of day. It follows the system until it is fixed; then it moves only when told to.
namespace engine::wall_clock {

/// Whole seconds since 1970-01-01 00:00 UTC.
std::int64_t now();

void fix(std::int64_t secondsSince1970);
/// Has no effect on a clock that follows the system.
void advance(double seconds);

}  // namespace engine::wall_clock
