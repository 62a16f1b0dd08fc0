/*
 * Shows one bar at a time, kept in bar_ so that the next call can replace it.
 */
#include "app/popping_notice.h"

#include "app/game_application.h"
#include "app/layout.h"

namespace game {
namespace {

constexpr int kNoticeZ = 100;
constexpr float kHoldSeconds = 1;

}  // namespace

void PoppingNotice::show(Node& panel, const std::string& text) {
    const float s = deviceScale();
    if (bar_) bar_->removeFromParent();
    bar_ = scaled(s / 2, Sprite::create(imageFolder_ + "info-bar.png"));
    panel.addChildAt({panel.width() / 2, panel.height() - 200 * s}, bar_, kNoticeZ);
    bar_->addChildAt(bar_->centre(), noticeLabel(text, 32 * s), kNoticeZ);
    // Grows from half size to slightly too large, settles, holds, then removes itself.
    bar_->run(sequence(scaleTo(0.15f, 1.1f * s), scaleTo(0.1f, s), delay(kHoldSeconds), removeSelf()));
}

}  // namespace game
