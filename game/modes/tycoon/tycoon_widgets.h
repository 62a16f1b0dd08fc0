#pragma once

#include <string>

#include "app/engine.h"

/// The pictures, sounds and small widgets that the screens of the tycoon mode share.
namespace game::tycoon {

/// Of notices and pop-ups on the heads-up layer.
inline constexpr int kOverlayZ = 100;

std::string image(const std::string& name);
/// A picture of one business, such as "bg" or "logo".
std::string productImage(int unitId, const std::string& name);
std::string managerImage(int portraitNumber);
void playSound(const std::string& name);

/// A business's logo on its round plate.
Ref<Sprite> createLogoPlate(int unitId);
Ref<MenuItem> createMenuButton(const std::string& title, TapHandler handler);
/// A "Back" button at the bottom of a panel `panelWidth` wide.
void addBackButton(Node& panel, float panelWidth, TapHandler handler);
/// Shows a pop-up with its sound.
void openPopUp(Node& layer, Node* popUp);

}  // namespace game::tycoon
