#pragma once

#include <cstdint>

namespace engine {

/// A colour without opacity. On a picture it is a tint: white leaves the picture as it is.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Color&) const = default;
};

constexpr Color grey(std::uint8_t level) {
    return {level, level, level};
}

inline constexpr Color kWhite = grey(255);
inline constexpr Color kBlack = grey(0);
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr std::uint8_t kOpaque = 255;

}  // namespace engine
