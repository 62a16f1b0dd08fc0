/*
 * Builds a headless director over temporary folders and lets tests drive and inspect it. Tests put
 * assets into one folder, step the director by sixtieths of a second, feed it touches and look at
 * a captured frame. The capture is a snapshot: litArea reads what drawFrame stored last, so a test
 * has to draw again after a change.
 */
#include "tests/engine/engine_test.h"

#include <cmath>
#include <glm/common.hpp>

#include "host/options.h"

namespace engine {

void PrintTo(const Pixel& pixel, std::ostream* stream) {
    *stream << "rgba " << +pixel.red << ' ' << +pixel.green << ' ' << +pixel.blue << ' ' << +pixel.alpha;
}

void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << rect.size.width << 'x' << rect.size.height << " at " << rect.left() << ',' << rect.bottom();
}

}  // namespace engine

namespace test {
namespace {

constexpr double kFramesPerSecond = 60;

}  // namespace

// The two folders are declared before director in the class, so they exist by the time their paths
// are handed to it.
EngineTest::EngineTest()
    : director({.assetsFolder = assets.path(),
                .writableFolder = writable.path(),
                .frameSize = {kSide, kSide},
                .headless = true}) {
    director.createView("test", {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
    director.runScene(Scene::create());
    scene = director.runningScene();

    borrowAsset("fonts/arial.ttf", kFont);
    writePicture("white.png", 40, [](int, int) { return kWhitePixel; });
    writePicture("red.png", 40, [](int, int) { return kRedPixel; });
    // The middle of pixels 0 to 39 is 19.5; a corner pixel lies about 27.6 from it, beyond the
    // radius, and stays clear.
    writePicture("disc.png", 40,
                 [](int x, int y) { return std::hypot(x - 19.5, y - 19.5) < 20 ? kWhitePixel : Pixel{}; });
    writePicture("quarters.png", 40, [](int column, int row) {
        return row < 20 ? (column < 20 ? kRedPixel : kGreenPixel) : (column < 20 ? kBluePixel : kWhitePixel);
    });
}

void EngineTest::writeAsset(const std::string& name, const std::string& contents) {
    writeFile(assets.path(name), contents);
}

void EngineTest::writePicture(const std::string& name, int side, const std::function<Pixel(int, int)>& paint) {
    Image image(side, side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) image.at(column, row) = paint(column, row);
    }
    ASSERT_TRUE(image.savePng(assets.path(name)));
}

void EngineTest::borrowAsset(const std::string& source, const std::string& name) {
    writeAsset(name, readFile(host::programFolder() + "/assets/" + source));
}

void EngineTest::runFrames(int count) {
    while (count-- > 0) director.step(1 / kFramesPerSecond);
}

void EngineTest::runSeconds(double seconds) {
    runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void EngineTest::tap(Vec2 point) {
    director.touches().begin(point);
    director.touches().end(point);
}

void EngineTest::dragOver(int frames, Vec2 from, Vec2 to) {
    director.touches().begin(from);
    for (int step = 1; step <= frames; ++step) {
        // With 4 frames the finger goes to 1/4, 1/2, 3/4 and then the whole of the way, so the
        // last move lands on `to` itself.
        director.touches().move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(frames)));
        runFrames(1);
    }
}

Rect EngineTest::litArea() const {
    Vec2 lowest(kSide);
    Vec2 highest(0);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (pixelAt(x, y) == kBlackPixel) continue;
            lowest = glm::min(lowest, Vec2(x, y));
            // The far edge of a pixel is one past its index: a single lit pixel at 3,5 gives a box
            // from 3,5 to 4,6.
            highest = glm::max(highest, Vec2(x + 1, y + 1));
        }
    }
    // A lit pixel makes highest.x at least 1, so 0 means that the whole frame is black.
    return highest.x > 0 ? Rect::between(lowest, highest) : Rect{};
}

std::function<void()> EngineTest::note(const std::string& event) {
    return [this, event] { events.push_back(event); };
}

}  // namespace test
