#pragma once

#include "app/engine.h"

namespace game {

/// The heads-up layer at the safe area's origin: the parent of the top bar, the mode panels and every overlay.
class GameHud : public Creatable<GameHud> {
public:
    /// A scene of this layer alone, over half-transparent white.
    static Ref<Scene> createScene();

    bool init();

    /// The panel switch. The panel shown before stays; an unknown id, or a mode that is open already, does nothing.
    void loadStorePanel(int panelId);

private:
    void CallAfterLoad();
    void callAfterSomeTimes() {}
    void loadStaticButton();
    void staticButtonCallBack();
    void show(Node* panel, int z);

    Size panelSize_;
};

}  // namespace game
