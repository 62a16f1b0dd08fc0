#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/alert_view.h"
#include "app/service.h"
#include "engine/storage/database.h"

namespace game {

/// Tells the player in an alert that progress is not being saved, and what to do. A trouble of the disk, which ends by
/// itself once the disk takes writes again, is told once for each spell in which any of the files that hold progress
/// has it, which lasts until every one of them takes writes again. A file that stays refused for the rest of the run,
/// such as a damaged one, is told once on its own, also when that shows only during a spell, and keeps no spell going
/// for the others. Each purchase that the save refuses repeats the save's own cause, unless that is on screen already.
/// The alert appears at the start of the next frame, never in the middle of what is being saved; one told while another
/// is on screen follows once that is closed. When one of them takes writes again, the others in the spell write what
/// they keep for later (`Database::writeLater`) at the start of the next frame.
class SaveNotice : public Service<SaveNotice> {
public:
    static constexpr const char* kTitle = "Progress cannot be saved";

    /// A file that holds progress, from its opening on; one that could not be opened is told at once.
    void watch(Database& store);
    /// The save could not even be made at `path`.
    void tellUncreated(Database& save, const std::string& path);
    /// An action of the player that the store refused.
    void tellAgain(const Database& store);

private:
    struct Failing {
        Database* store;
        /// Whether it lasts until the file is put right, outside the game.
        bool isLasting;
        /// What it says.
        std::string message;
    };

    bool isInSpell() const;
    void tell(const std::string& message);
    void writeWhatOthersKept();
    void show();

    /// The files that are failing, in the order in which they began to.
    std::vector<Failing> failing_;
    /// What is still to be shown, in the order in which it was told.
    std::deque<std::string> waiting_;
    /// What the alert says, while it is on screen.
    std::string shown_;
    Ref<AlertView> alert_;
};

}  // namespace game
