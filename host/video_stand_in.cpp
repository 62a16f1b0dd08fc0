/*
 * Draws a full-window notice with a countdown and a ring showing the time left, laid out around
 * the window's centre. init builds the nodes that setSecondsLeft changes, so it must run first,
 * with a length above zero, as the ring shows a share of it.
 */
#include "host/video_stand_in.h"

#include <algorithm>
#include <cmath>

#include "engine/app/director.h"
#include "engine/scene/color_layer.h"

namespace host {
namespace {

using namespace engine;

constexpr Color kBackdrop{11, 22, 48};
constexpr Color kSmallPrint{159, 176, 196};
/// The layout is in units of a window this large, around its centre.
constexpr float kDesignSide = 720;

}  // namespace

bool VideoStandIn::init(double seconds) {
    totalSeconds_ = seconds;
    const Size window = director().windowSize();
    const float scale = std::min(window.width, window.height) / kDesignSide;
    setPosition(window.centre());
    setScale(scale);
    // The node's own scale applies to the layer too, hence the division: a 1080 by 1920 window
    // gives scale 1.5 and a layer of 1440 by 2560, drawn at twice the window.
    const Size covered = window * (2 / scale);
    addChildAt(-covered.centre(), ColorLayer::create(kBackdrop, covered));

    addChildAt({0, 120}, Sprite::create("Images/Host/video.png"));
    ring_ = addChildAt({0, 120}, Progress::create("Images/Host/video-ring.png", Progress::Fill::Anticlockwise));
    addLine("Stand-in for a video ad", 48, -90)->enableBold();
    countDown_ = addLine("", 36, -160);
    addLine("Press Escape to close it early, without the reward", 26, -260)->setColor(kSmallPrint);
    return true;
}

void VideoStandIn::setSecondsLeft(double seconds) {
    // Rounded up: 4.2 reads as 5, and 0 shows only once no time is left.
    countDown_->setText("Ends in " + std::to_string(std::lround(std::ceil(seconds))) + " s");
    ring_->setPercentage(static_cast<float>(100 * seconds / totalSeconds_));
}

Label* VideoStandIn::addLine(const std::string& text, float fontSize, float y) {
    return addChildAt({0, y}, Label::create(text, "fonts/arial.ttf", fontSize));
}

}  // namespace host
