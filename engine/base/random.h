#pragma once

#include <cstdint>

/// The one source of random numbers. All of them are uniform.
namespace engine::random {

void seed(std::uint32_t value);

std::uint32_t next();
/// From `lowest` to `highest`, both included.
int integer(int lowest, int highest);
/// From `lowest` up to, but not including, `limit`.
float real(float lowest, float limit);

}  // namespace engine::random
