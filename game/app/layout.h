#pragma once

#include <string>

#include "app/engine.h"

/// Small steps of building a screen that many screens take.
namespace game {

/// The factor that takes `length` to `wanted`; 1 for the empty size of a picture that could not be loaded.
float scaleToFit(float length, float wanted);
/// Scales the node to `size`, each axis by itself.
void stretchTo(Node& node, Size size);
/// Scales the node to `width`, and by the device scale in height.
void stretchAcross(Node& node, float width);

/// What a card shows in place of the price of the next level once it has reached the highest (`kHighestBoughtLevel`).
inline constexpr const char* kTopLevelText = "Max";

/// A picture across the whole window, placed against the top of the safe area.
Ref<Sprite> createTopBar(const std::string& image);

/// Coloured labels in the game's two faces.
Ref<Label> plainLabel(const std::string& text, float fontSize, Color color);
Ref<Label> boldFaceLabel(const std::string& text, float fontSize, Color color);
/// Thickens the strokes of a label of either face.
Ref<Label> emboldened(Ref<Label> label);
/// White, thickened and with a hard shadow: the lettering of notices.
Ref<Label> noticeLabel(const std::string& text, float fontSize);

template <class T>
Ref<T> scaled(float scale, Ref<T> node) {
    node->setScale(scale);
    return node;
}

template <class T>
Ref<T> anchored(Vec2 anchor, Ref<T> node) {
    node->setAnchor(anchor);
    return node;
}

}  // namespace game
