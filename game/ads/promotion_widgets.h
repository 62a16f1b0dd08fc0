#pragma once

#include <string>

#include "app/engine.h"

/// What the quit panel and the full-screen ad build alike.
namespace game::promotion {

/// Every promotional animation is drawn for a stage of this size.
inline constexpr Size kStageSize{768, 576};
inline constexpr const char* kDefaultIcon = "adicon-default-1.png";

/// Clips what plays on it. Its origin is the middle of its lower edge.
Ref<Node> createStage(float scale);
/// Lays a ribbon across the stage's top-left corner.
void addRibbon(Node& stage, const std::string& image);

Ref<Sprite> createIcon(const std::string& image);

bool isInstalled(const std::string& packageId);
/// "Play Now!" or "Install Now!".
std::string invitation(bool isInstalled);
/// Writes on a button, `lift` above its middle.
Label* addButtonText(Node& button, const std::string& text, float lift = 0);

}  // namespace game::promotion
