#pragma once

#include <memory>
#include <vector>

#include "engine/app/director.h"
#include "engine/scene/inspection.h"
#include "host/folder_lock.h"
#include "host/options.h"
#include "host/video_stand_in.h"

namespace host {

/// One run of the game, with the engine and the Java host around it. A window, a script or a test drives it.
/// A process can have only one, ever, because the Java machine and the game's singletons outlive it.
class Launcher {
public:
    /// Returns once start-up is complete. Throws `engine::StartupError` when the game cannot start.
    explicit Launcher(const Options& options);

    /// One frame of `seconds`, without drawing.
    void advance(double seconds);

    // The finger, in frame pixels
    void press(engine::Vec2 point);
    void drag(engine::Vec2 point);
    void release(engine::Vec2 point);
    void turnWheel(engine::Vec2 point, float notches);

    void pressBack();
    void setInBackground(bool inBackground);
    bool isInBackground() const { return inBackground_; }
    /// Asks the game's panel switch for a panel, and lets the panel finish building.
    void openPanel(int panelId);

    /// The game's sprites and labels and then the host's own, in drawing order.
    std::vector<engine::ShownNode> shownNodes();

private:
    /// Runs the frames in which screens build their deferred parts, without letting time pass.
    void settle();
    void updateVideoStandIn();

    FolderLock lock_;
    engine::Director director_;
    std::unique_ptr<engine::Application> application_;
    engine::Ref<VideoStandIn> video_;
    bool inBackground_ = false;
};

}  // namespace host
