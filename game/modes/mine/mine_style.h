#pragma once

#include <string>

#include "app/engine.h"

/// The pictures, sounds, lettering and blink that everything in the mine shares.
namespace game::mine_style {

/// The path of one of the mine's pictures.
std::string image(const std::string& file);
Ref<Sprite> sprite(const std::string& file, Vec2 anchor = kCentreAnchor);
void playSound(const std::string& file);

inline constexpr float kAmountFontSize = 32;
/// White and thickened, with a thin shadow.
Ref<Label> label(const std::string& text, float fontSize = kAmountFontSize);
void showAmount(Label& label, const std::string& amount);

/// Turns a node blue and white again for ever, to invite a tap.
Action blink(float pauseSeconds = 0.5f);

}  // namespace game::mine_style
