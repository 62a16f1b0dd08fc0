#include "app/save_notice.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/game_application.h"
#include "app/game_hud.h"
#include "engine/base/engine_thread.h"
#include "engine/storage/settings.h"

namespace game {
namespace {

/// Characters of a folder's path that the alert shows at most, and how many of them come from its end.
constexpr std::size_t kLongestShownFolder = 160;
constexpr std::size_t kShownFolderEnd = 100;
/// How often an alert that waits for the one on screen to close looks again.
constexpr const char* kWaitKey = "saveNoticeWaits";
constexpr float kWaitSeconds = 0.25f;

/// Whether a byte continues a character of UTF-8, so that a path cut before it would split the character.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// With the home folder as "~", which is shorter and is what the player knows, and the middle of a very long path
/// left out, since the start and the end are what tell one folder from another.
std::string shownFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).lexically_normal().string();
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    const char* home = std::getenv("HOME");
    std::string homeFolder = home ? std::filesystem::path(home).lexically_normal().string() : "";
    if (homeFolder.size() > 1 && homeFolder.back() == '/') homeFolder.pop_back();
    if (homeFolder.size() > 1 && folder.starts_with(homeFolder + '/')) folder = "~" + folder.substr(homeFolder.size());
    if (folder.size() <= kLongestShownFolder) return folder;
    std::size_t startEnd = kLongestShownFolder - kShownFolderEnd - 3;
    while (startEnd > 0 && continuesCharacter(folder[startEnd])) --startEnd;
    std::size_t endStart = folder.size() - kShownFolderEnd;
    while (endStart < folder.size() && continuesCharacter(folder[endStart])) ++endStart;
    return folder.substr(0, startEnd) + "..." + folder.substr(endStart);
}

/// "scores.sqlite in ~/games".
std::string placeOf(const std::string& path) {
    const std::filesystem::path file(path);
    return file.filename().string() + " in " + shownFolder(file.parent_path().string());
}

/// How the alert names a file that holds progress.
struct Naming {
    /// "save".
    std::string noun;
    /// "is".
    std::string verb;
    /// "it", as the subject and as the object.
    std::string pronoun;
    std::string object;
};

Naming namingOf(const std::string& path) {
    if (std::filesystem::path(path).filename() == engine::settings::kFile) return {"settings", "are", "they", "them"};
    return {"save", "is", "it", "it"};
}

// What the player is told, and advised, for each reason why progress is not being saved.

std::string messageFor(Database::Failure failure, const std::string& path) {
    const std::string where = placeOf(path);
    const auto& [noun, verb, pronoun, object] = namingOf(path);
    const std::string subject = "The " + noun;
    switch (failure) {
        case Database::Failure::Damaged:
            // Moving the settings away starts only the tutorial, the levels that they keep and the counters anew.
            if (noun == "settings") {
                return "The settings are damaged, and are kept as they are: " + where +
                       ". Put back a copy of them, or move them away to start them anew.";
            }
            return "The save is damaged, and is kept as it is: " + where +
                   ". Put back a copy of it, or move it away to start again.";
        case Database::Failure::Unopened:
            return subject + " could not be opened, and " + verb + " kept as " + pronoun + " " + verb + ": " + where +
                   ". Check that the disk works and has room, then start the game again.";
        case Database::Failure::ReadOnly:
            return subject + " " + verb + " read-only: " + where + ". Allow writing to " + object +
                   ", then start the game again.";
        case Database::Failure::Forbidden:
            return "The game is not allowed to read the " + noun + ": " + where + ". Allow reading and writing " +
                   object + ", then start the game again.";
        case Database::Failure::Full:
            return "The disk is full. Free some space on it, and the game saves again.";
        case Database::Failure::Refused:
            break;
    }
    return "The disk refuses to write. Check that it works and has room, and the game saves again.";
}

/// Whether the cause stays for the rest of the run: the file has to be put right outside the game, which is then
/// started again. Only the disk's own troubles end while the game plays.
bool lastsTheRun(Database::Failure failure) {
    return failure != Database::Failure::Full && failure != Database::Failure::Refused;
}

}  // namespace

void SaveNotice::watch(Database& store) {
    store.observeFailures([this, &store](std::optional<Database::Failure> failure) {
        const bool wasInSpell = isInSpell();
        std::erase_if(failing_, [&](const Failing& failed) { return failed.store == &store; });
        if (!failure) {
            // The disk takes writes again: the others try what they keep for later, so that the spell ends with its
            // trouble.
            if (isInSpell()) engine_thread::post([this] { writeWhatOthersKept(); });
            return;
        }
        const bool isLasting = lastsTheRun(*failure);
        failing_.push_back({&store, isLasting, messageFor(*failure, store.path())});
        if (isLasting || !wasInSpell) tell(failing_.back().message);
    });
}

bool SaveNotice::isInSpell() const {
    return std::ranges::any_of(failing_, [](const Failing& failed) { return !failed.isLasting; });
}

void SaveNotice::writeWhatOthersKept() {
    std::vector<Database*> stores;
    for (const Failing& failed : failing_) {
        if (!failed.isLasting) stores.push_back(failed.store);
    }
    for (Database* store : stores) store->writePending();
}

void SaveNotice::tellUncreated(Database& save, const std::string& path) {
    // Whatever else stood at its name was refused before the launch.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    failing_.push_back(
        {&save, true,
         "No save could be made in " + shownFolder(folder) + ". Free some space there, then start the game again."});
    tell(failing_.back().message);
}

void SaveNotice::tellAgain(const Database& store) {
    const auto failed = std::ranges::find(failing_, &store, &Failing::store);
    if (failed != failing_.end()) tell(failed->message);
}

void SaveNotice::tell(const std::string& message) {
    const bool isOnScreen = GameApplication::isContainObject(application().gameHud, alert_.get());
    if ((isOnScreen && shown_ == message) || std::ranges::find(waiting_, message) != waiting_.end()) return;
    waiting_.push_back(message);
    if (waiting_.size() == 1) engine_thread::post([this] { show(); });
}

void SaveNotice::show() {
    GameHud* hud = application().gameHud;
    if (!hud) return waiting_.clear();
    if (waiting_.empty()) return;
    // One alert at a time, and the next once the player has closed it: the files' troubles have causes of their own,
    // and each is put right in its own way.
    if (GameApplication::isContainObject(hud, alert_.get()))
        return hud->scheduleOnce(kWaitKey, kWaitSeconds, [this] { show(); });
    shown_ = waiting_.front();
    waiting_.pop_front();
    alert_ = AlertView::create(kTitle, shown_, nullptr);
    alert_->show();
    if (!waiting_.empty()) hud->scheduleOnce(kWaitKey, kWaitSeconds, [this] { show(); });
}

}  // namespace game
