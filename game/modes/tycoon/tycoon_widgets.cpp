/*
 * Resolves the tycoon mode's pictures and sounds and builds small widgets from them with the
 * shared layout and store-panel helpers. Pictures go through `image`, which puts the mode's folder
 * in front, so a caller names only the path below it.
 */
#include "modes/tycoon/tycoon_widgets.h"

#include "app/layout.h"
#include "app/store_panel.h"

namespace game::tycoon {

std::string image(const std::string& name) {
    return folder::kTycoon + name;
}

// The id names both the folder and the file: unit 3 with "bg" gives "Product/3/3-bg.png" below the
// mode's folder.
std::string productImage(int unitId, const std::string& name) {
    const std::string id = std::to_string(unitId);
    return image("Product/" + id + '/' + id + '-' + name + ".png");
}

std::string managerImage(int portraitNumber) {
    return image("Manager/manager-" + std::to_string(portraitNumber) + ".png");
}

void playSound(const std::string& name) {
    audio::playEffect(folder::kTycoonSound + name);
}

Ref<Sprite> createLogoPlate(int unitId) {
    Ref<Sprite> plate = Sprite::create(image("item-bg-round.png"));
    plate->addChildAt(plate->centre(), scaled(0.75f, Sprite::create(productImage(unitId, "logo"))));
    return plate;
}

Ref<MenuItem> createMenuButton(const std::string& title, TapHandler handler) {
    Ref<MenuItem> button = scaled(deviceScale(), StorePanel::createButton(image("menu-button.png")));
    button->setCallback(std::move(handler));
    button->addChildAt(button->centre(), emboldened(plainLabel(title, 24, kWhite)));
    return button;
}

void addBackButton(Node& panel, float panelWidth, TapHandler handler) {
    const Ref<MenuItem> button = createMenuButton("Back", std::move(handler));
    // Half the button's scaled height plus 10 design units, so that the gap beneath it grows with
    // the device scale.
    panel.addChildAt({panelWidth / 2, button->scaledSize().height / 2 + 10 * deviceScale()}, Menu::create(button), 10);
}

void openPopUp(Node& layer, Node* popUp) {
    playSound("panel-popup.mp3");
    layer.addChild(popUp, kOverlayZ);
}

}  // namespace game::tycoon
