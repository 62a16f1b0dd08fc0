#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/director.h"
#include "engine/render/image.h"
#include "tests/support/error_capture.h"
#include "tests/support/temporary_folder.h"

namespace engine {

void PrintTo(const Pixel& pixel, std::ostream* stream);
void PrintTo(const Rect& rect, std::ostream* stream);

}  // namespace engine

namespace test {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

inline constexpr Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kGreenPixel{0, 255, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};

/// The engine without the game: a director with an empty scene of 400x400, and assets that the test makes itself.
/// It starts with a font and these pictures of 40x40: "white.png", "red.png", "disc.png" (white, with clear corners)
/// and "quarters.png" (red and green above blue and white).
class EngineTest : public testing::Test {
protected:
    static constexpr float kSide = 400;
    static constexpr const char* kFont = "font.ttf";

    EngineTest();

    void writeAsset(const std::string& name, const std::string& contents);
    void writePicture(const std::string& name, int side, const std::function<Pixel(int column, int row)>& paint);
    /// Copies one of the game's own assets.
    void borrowAsset(const std::string& source, const std::string& name);

    void runFrames(int count);
    void runSeconds(double seconds);
    void tap(Vec2 point);
    /// Moves a pressed finger in one step a frame, and leaves it pressed.
    void dragOver(int frames, Vec2 from, Vec2 to);

    /// Draws a frame, for `pixelAt` and `litArea` to look at.
    void drawFrame() { frame = director.capture(); }
    Pixel pixelAt(int x, int y) const { return frame.at(x, frame.height - 1 - y); }
    /// The box around all that is not black.
    Rect litArea() const;

    /// A function that appends `event` to `events`.
    std::function<void()> note(const std::string& event);
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    ErrorCapture errors;
    TemporaryFolder assets;
    TemporaryFolder writable;
    std::vector<std::string> events;
    Director director;
    Scene* scene;
    Image frame{0, 0};
};

}  // namespace test
