#pragma once

#include "app/alert_view_delegate.h"
#include "app/engine.h"

namespace game {

/// The root node: what belongs to the whole run rather than to a mode.
class GameNode : public Creatable<GameNode>, public AlertViewDelegate {
public:
    /// The game's first and only scene.
    static Ref<Scene> createScene();

    bool init();

    void startViewAdSchedule();
    void stopViewAdSchedule();

private:
    void setUpBackGround();
    void viewAdSchedule() { removeViewAdd(); }
    void removeViewAdd() {}
};

}  // namespace game
