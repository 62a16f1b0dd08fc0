#pragma once

#include "ads/video_ads_delegate.h"
#include "app/alert_view_delegate.h"
#include "app/engine.h"

namespace game {

/// The root node: what belongs to the whole run rather than to a mode.
class GameNode : public Creatable<GameNode>, public AlertViewDelegate, public VideoAdsDelegate {
public:
    /// The game's first and only scene.
    static Ref<Scene> createScene();

    bool init();

    void startViewAdSchedule();
    void stopViewAdSchedule();
    /// A button for a video and one for the own full-screen ad, in the middle of the window.
    void loadButton();

private:
    void setUpBackGround();
    void setBackButtonListener();
    /// The back key opens the quit panel, or closes it.
    void onKeyReleased(KeyCode key);
    void viewAdSchedule() { removeViewAdd(); }
    void removeViewAdd() {}
    void scheduleFirstAd();
    /// From here on videos may be offered.
    void loadFirstAd();
    Ref<MenuItem> createStaticButton(const std::string& image, int tag);
    void staticButtonCallBack(const Node* sender);
};

}  // namespace game
