#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/alert_view.h"
#include "app/service.h"
#include "engine/storage/database.h"

namespace game {

/// Tells the player in an alert that progress is not being saved, and what to do: once for each spell in which any of
/// the files that hold it fails, which lasts until every one of them takes writes again, and again for each purchase
/// that the save refuses while no such alert is on screen. The alert appears at the start of the next frame, never in
/// the middle of what is being saved. When one of them takes writes again, the others write what they keep for later
/// (`Database::writeLater`) at the start of the next frame.
class SaveNotice : public Service<SaveNotice> {
public:
    static constexpr const char* kTitle = "Progress cannot be saved";

    /// A file that holds progress, from its opening on; one that could not be opened is told at once.
    void watch(Database& store);
    /// The save could not even be made at `path`.
    void tellUncreated(const std::string& path);
    /// An action of the player that the save refused.
    void tellAgain();

private:
    void tell(const std::string& message);
    void writeWhatOthersKept();
    void show();

    /// What the spell of failure going on says; empty while saving works.
    std::string message_;
    /// The files that are failing, in the order in which they began to, each with what its failure says.
    std::vector<std::pair<Database*, std::string>> failing_;
    std::optional<std::string> due_;
    Ref<AlertView> alert_;
};

}  // namespace game
