/*
 * Converts between seconds and text, and tests touches against sprites. The functions keep no
 * state; progressBarTimeString and getTotalTime share the table of units, and both hit tests first
 * bring the point into the sprite's own space.
 */
#include "app/objects.h"

#include <algorithm>
#include <array>

#include "app/game_application.h"
#include "engine/base/numbers.h"
#include "engine/render/image.h"

namespace game {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct Unit {
    int seconds;
    char letter;
};

// The order from largest to smallest matters: progressBarTimeString takes the first unit that fits
// and pairs it with the next.
constexpr std::array<Unit, 4> kUnits{{{kDay, 'd'}, {kHour, 'h'}, {kMinute, 'm'}, {1, 's'}}};

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

int wrapped(float coordinate, int length) {
    // The clamp keeps the conversion to int in range, and the remainder keeps the index inside the
    // picture: at length 64, 70 becomes 6 and -3 becomes 0. The length must be above zero.
    return static_cast<int>(std::clamp(coordinate, 0.0f, 1e9f)) % length;
}

}  // namespace

std::string Objects::clockTimeString(int seconds) {
    seconds = std::max(seconds, 0);
    return twoDigits(seconds / kHour) + ':' + twoDigits(seconds % kHour / kMinute) + ':' + twoDigits(seconds % kMinute);
}

std::string Objects::fullClockTimeString(int seconds) {
    // A negative span leaves a negative remainder, which clockTimeString raises to 0. 90061 gives
    // "01:01:01:01".
    return twoDigits(std::max(seconds, 0) / kDay) + ':' + clockTimeString(seconds % kDay);
}

std::string Objects::progressBarTimeString(int seconds) {
    for (std::size_t index = 0; index + 1 < kUnits.size(); ++index) {
        const Unit large = kUnits[index];
        const Unit small = kUnits[index + 1];
        // For 3725 the day is skipped and the hour fits: 1h, then 125 / 60 = 2m, and the last 5
        // seconds are dropped.
        if (seconds < large.seconds) continue;
        return std::to_string(seconds / large.seconds) + large.letter + ' ' +
               std::to_string(seconds % large.seconds / small.seconds) + small.letter;
    }
    return std::to_string(std::max(seconds, 0)) + 's';
}

int Objects::getTotalTime(const std::string& text) {
    // Unsigned, so that the sum wraps.
    unsigned total = 0;
    for (const std::string& piece : GameApplication::componentsSeparatedByString(text, " ")) {
        // The last letter picks the unit, so "1h 30m" adds 3600 and 1800 to make 5400.
        const auto unit = std::ranges::find_if(kUnits, [&](Unit known) { return piece.ends_with(known.letter); });
        if (unit == kUnits.end()) continue;
        total += static_cast<unsigned>(leadingInteger(piece).value_or(0)) * static_cast<unsigned>(unit->seconds);
    }
    return static_cast<int>(total);
}

bool Objects::detect_alpha(const Sprite& sprite, const Touch& touch, const std::string& image) {
    const Vec2 point = sprite.toLocal(touch.location);
    const auto picture = Image::load(image);
    if (!picture) return false;
    // Sprite coordinates grow upwards but picture rows downwards: at height 100, a y of 30 reads
    // row 70.
    const int row = wrapped(static_cast<float>(picture->height) - point.y, picture->height);
    return picture->at(wrapped(point.x, picture->width), row) != Pixel{};
}

bool Objects::checkSpriteTouch(const Sprite& sprite, Vec2 worldPoint) {
    const Vec2 point = sprite.toLocal(worldPoint);
    return point.x > 0 && point.x < sprite.width() && point.y > 0 && point.y < sprite.height();
}

}  // namespace game
