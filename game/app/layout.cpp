/*
 * Holds the scaling and label steps that screens share. The stretch functions get their factors
 * from scaleToFit, and the label functions build on coloredLabel, which takes its label from
 * StorePanel.
 */
#include "app/layout.h"

#include "app/store_panel.h"

namespace game {
namespace {

Ref<Label> coloredLabel(const std::string& text, float fontSize, bool boldFace, Color color) {
    Ref<Label> label = StorePanel::createLabel(text, fontSize, boldFace);
    label->setColor(color);
    return label;
}

}  // namespace

float scaleToFit(float length, float wanted) {
    // The test avoids a division by zero; a length of 50 wanted at 200 gives 4.
    return length > 0 ? wanted / length : 1;
}

void stretchTo(Node& node, Size size) {
    node.setScale(scaleToFit(node.width(), size.width), scaleToFit(node.height(), size.height));
}

void stretchAcross(Node& node, float width) {
    node.setScale(scaleToFit(node.width(), width), deviceScale());
}

Ref<Sprite> createTopBar(const std::string& image) {
    const Size safe = director().safeArea().size;
    Ref<Sprite> bar = Sprite::create(image);
    stretchAcross(*bar, director().windowSize().width);
    // Placed after stretching, because scaledSize depends on the scale. With a safe height of 800
    // and a bar 100 high, the centre lies at 750 and the top edge at 800.
    bar->setPosition({safe.width / 2, safe.height - bar->scaledSize().height / 2});
    return bar;
}

Ref<Label> plainLabel(const std::string& text, float fontSize, Color color) {
    return coloredLabel(text, fontSize, false, color);
}

Ref<Label> boldFaceLabel(const std::string& text, float fontSize, Color color) {
    return coloredLabel(text, fontSize, true, color);
}

Ref<Label> emboldened(Ref<Label> label) {
    label->enableBold();
    return label;
}

Ref<Label> noticeLabel(const std::string& text, float fontSize) {
    // Combines the bold face with thickened strokes, which are separate settings.
    Ref<Label> label = emboldened(boldFaceLabel(text, fontSize, kWhite));
    label->enableShadow(kBlack, {2, -2});
    return label;
}

}  // namespace game
