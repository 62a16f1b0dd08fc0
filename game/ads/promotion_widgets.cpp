/*
 * Small building blocks for promotion screens: a clipped stage with its ribbon, an enlarged icon,
 * and a button text that depends on whether the game is installed.
 */
#include "ads/promotion_widgets.h"

#include "app/layout.h"
#include "app/localization_manager.h"
#include "app/store_panel.h"
#include "bridges/kavo_application_wrapper.h"
#include "engine/scene/rect_clip.h"

namespace game::promotion {
namespace {

constexpr float kIconScale = 2.5f;
/// Just beyond the stage's left edge.
constexpr Vec2 kRibbonCorner{-390, kStageSize.height};

}  // namespace

Ref<Node> createStage(float scale) {
    // The origin is the middle of the bottom edge, so a child at x = 0 is centred, and whatever
    // reaches beyond the rectangle is cut off.
    return scaled(scale, RectClip::create(Rect{{-kStageSize.width / 2, 0}, kStageSize}));
}

void addRibbon(Node& stage, const std::string& image) {
    stage.addChildAt(kRibbonCorner, anchored({0, 1}, Sprite::create(image)), 2);
}

Ref<Sprite> createIcon(const std::string& image) {
    return scaled(kIconScale, Sprite::create(image));
}

bool isInstalled(const std::string& packageId) {
    return KAVOApplicationWrapper::sharedManager()->isGameInstalledWithPackageName(packageId);
}

std::string invitation(bool isInstalled) {
    // The mark is added after the translation, so the lookup keys must not contain it.
    return localized(isInstalled ? "Play Now" : "Install Now") + '!';
}

Label* addButtonText(Node& button, const std::string& text, float lift) {
    // A positive lift moves the text up from the button's middle.
    Label* label = button.addChildAt(button.centre() + Vec2(0, lift), StorePanel::createLabel(text, 46));
    label->setName("lblCenterText");
    return label;
}

}  // namespace game::promotion
