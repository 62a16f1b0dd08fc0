#pragma once

#include "app/store_panel.h"

namespace game {

/// A full-screen menu with Manager, Quit and Back, meant to stand on the tycoon panel.
class MenuPanel : public Creatable<MenuPanel, StorePanel> {
public:
    bool init();

private:
    void loadMenuItems();
    void btnMenuBackCallBack() { removeFromParent(); }
    void btnMenuQuitCallBack() {}
    void btnMenuManagerCallBack();
};

}  // namespace game
