#pragma once

#include <optional>
#include <string>

#include "app/alert_view.h"
#include "app/service.h"
#include "engine/storage/database.h"

namespace game {

/// Tells the player in an alert that progress is not being saved, and what to do: once for each spell in which the
/// save fails, and again for each purchase that the save refuses while no such alert is on screen. The alert appears
/// at the start of the next frame, never in the middle of what is being saved.
class SaveNotice : public Service<SaveNotice> {
public:
    static constexpr const char* kTitle = "Progress cannot be saved";

    /// From its opening on; a save that could not be opened is told at once.
    void watch(Database& save);
    /// The save could not even be made at `path`.
    void tellUncreated(const std::string& path);
    /// An action of the player that the save refused.
    void tellAgain();

private:
    void tell(const std::string& message);
    void show();

    /// What the spell of failure going on says; empty while saving works.
    std::string message_;
    std::optional<std::string> due_;
    Ref<AlertView> alert_;
};

}  // namespace game
