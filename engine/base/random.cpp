/*
 * Draws all numbers from one shared generator, so a seed repeats a run only if the calls also come
 * in the same order.
 */
#include "engine/base/random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance(std::random_device{}());
    return instance;
}

}  // namespace

void seed(std::uint32_t value) {
    generator().seed(value);
}

std::uint32_t next() {
    return static_cast<std::uint32_t>(generator()());
}

int integer(int lowest, int highest) {
    // Requires `lowest` to be no greater than `highest`.
    return std::uniform_int_distribution(lowest, highest)(generator());
}

float real(float lowest, float limit) {
    return std::uniform_real_distribution(lowest, limit)(generator());
}

}  // namespace engine::random
