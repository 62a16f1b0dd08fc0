/*
 * Small helpers that put the mine's folders before file names and build its sprites, labels and
 * blinking from the app's shared parts.
 */
#include "modes/mine/mine_style.h"

#include "app/layout.h"
#include "app/store_panel.h"
#include "data/custom_math.h"

namespace game::mine_style {
namespace {

constexpr Color kBlinkColor{100, 100, 255};
constexpr float kTintSeconds = 0.5f;

}  // namespace

std::string image(const std::string& file) {
    return folder::kMine + file;
}

Ref<Sprite> sprite(const std::string& file, Vec2 anchor) {
    return anchored(anchor, Sprite::create(image(file)));
}

void playSound(const std::string& file) {
    audio::playEffect(folder::kMineSound + file);
}

Ref<Label> label(const std::string& text, float fontSize) {
    Ref<Label> lettering = emboldened(boldFaceLabel(text, fontSize, kWhite));
    StorePanel::addLabelShadow(*lettering);
    return lettering;
}

void showAmount(Label& label, const std::string& amount) {
    label.setText(CustomMath::abbreviationForValue(amount));
}

// With the default pause a round takes 1.5 seconds. Stopping it midway leaves the node tinted, so
// the caller has to set the colour back.
Action blink(float pauseSeconds) {
    return repeatForever(
        sequence(delay(pauseSeconds), tintTo(kTintSeconds, kBlinkColor), tintTo(kTintSeconds, kWhite)));
}

}  // namespace game::mine_style
