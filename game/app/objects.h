#pragma once

#include <string>

#include "app/engine.h"

namespace game {

/// Texts for spans of time, and hit tests on sprites. A negative span reads as 0.
class Objects : public Creatable<Objects> {
public:
    /// "01:02:05"; the hours have no upper bound.
    static std::string clockTimeString(int seconds);
    /// "00:01:02:05", days first.
    static std::string fullClockTimeString(int seconds);
    /// The two largest units: "45s", "2m 5s", "1h 2m", "1d 1h".
    static std::string progressBarTimeString(int seconds);
    /// The seconds of a text such as "1d 2h 3m 4s". A piece that is no number with a unit adds nothing.
    static int getTotalTime(const std::string& text);

    /// Whether the pixel of the image file under the touch holds anything at all.
    static bool detect_alpha(const Sprite& sprite, const Touch& touch, const std::string& image);
    /// The edges count as outside.
    static bool checkSpriteTouch(const Sprite& sprite, Vec2 worldPoint);
};

}  // namespace game
