/*
 * Prepares the titled window over a dark layer, and moves window and title into place with the
 * same distances and timing.
 */
#include "ads/small_pop_up.h"

namespace game {
namespace {

// Of 255, so the backdrop is 80 percent opaque.
constexpr std::uint8_t kBackdropOpacity = 204;

constexpr float kEntranceStepSeconds = 0.2f;
constexpr float kEntranceScale = 0.6f;
constexpr float kDropHeight = 100;
constexpr float kHopHeight = 20;

}  // namespace

bool SmallPopUp::initWithTitle(const std::string& title) {
    if (!initWithSmallWindow()) return false;
    loadSmallBackground(folder::kPopUp + "popup-default.png");
    loadTitle(title);
    titleLabel_->setColor(kWhite);
    loadColorLayer(kBlack, kBackdropOpacity);
    return true;
}

void SmallPopUp::setAnimation() {
    customizeNodeAnimation(*background_);
    customizeNodeAnimation(*titleLabel_);
}

void SmallPopUp::customizeNodeAnimation(Node& node) {
    const float s = deviceScale();
    // The node's current position and scale are taken as its final ones, so the layout must be
    // finished first. At device scale 1, a node at y = 400 starts at 500 and 0.6 of its size, and
    // settles after three steps of 0.2 seconds.
    const Vec2 place = node.position();
    const float scale = node.scaleX();
    node.setPosition(place + Vec2{0, kDropHeight * s});
    node.setScale(scale * kEntranceScale);
    node.run(sequence(scaleTo(kEntranceStepSeconds, scale), moveTo(kEntranceStepSeconds, place),
                      jumpTo(kEntranceStepSeconds, place, kHopHeight * s)));
}

}  // namespace game
