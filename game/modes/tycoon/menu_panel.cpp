/*
 * Builds the tycoon menu, whose Manager item gives way to the manager shop.
 */
#include "modes/tycoon/menu_panel.h"

#include "modes/tycoon/manager_panel.h"
#include "modes/tycoon/tycoon_widgets.h"

namespace game {

bool MenuPanel::init() {
    if (!initWithTouch()) return false;
    loadBackgroundColor();
    loadBottomBar(tycoon::image("bottom-bar.png"));
    loadMenuItems();
    return true;
}

void MenuPanel::loadMenuItems() {
    tycoon::addBackButton(*this, panelSize_.width, [this](Node*) { btnMenuBackCallBack(); });
    const Ref<Menu> column =
        Menu::create(tycoon::createMenuButton("Manager", [this](Node*) { btnMenuManagerCallBack(); }),
                     tycoon::createMenuButton("Quit", [this](Node*) { btnMenuQuitCallBack(); }));
    column->alignVertically(10);
    addChildAt(panelSize_.centre(), column, 10);
}

void MenuPanel::btnMenuManagerCallBack() {
    // The shop is hung two levels up, so it outlives this menu. It has to be opened before the
    // removal, because the way there leads through parent().
    tycoon::openPopUp(*parent()->parent(), ManagerPanel::create());
    removeFromParent();
}

}  // namespace game
