#include "app/save_notice.h"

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

// What the player is told, and advised, for each reason why progress is not being saved.

std::string messageFor(Database::Failure failure, const std::string& path) {
    const std::string where = placeOf(path);
    switch (failure) {
        case Database::Failure::Damaged:
            // Moving the settings away starts only the tutorial, the levels that they keep and the counters anew.
            if (std::filesystem::path(path).filename() == engine::settings::kFile) {
                return "The settings are damaged, and are kept as they are: " + where +
                       ". Put back a copy of them, or move them away to start them anew.";
            }
            return "The save is damaged, and is kept as it is: " + where +
                   ". Put back a copy of it, or move it away to start again.";
        case Database::Failure::Unopened:
            return "The save could not be opened, and is kept as it is: " + where +
                   ". Check that the disk works and has room, then start the game again.";
        case Database::Failure::ReadOnly:
            return "The save is read-only: " + where + ". Allow writing to it, then start the game again.";
        case Database::Failure::Forbidden:
            return "The game is not allowed to read the save: " + where +
                   ". Allow reading and writing it, then start the game again.";
        case Database::Failure::Full:
            return "The disk is full. Free some space on it, and the game saves again.";
        case Database::Failure::Refused:
            break;
    }
    return "The disk refuses to write. Check that it works and has room, and the game saves again.";
}

}  // namespace

void SaveNotice::watch(Database& store) {
    store.observeFailures([this, &store](std::optional<Database::Failure> failure) {
        const bool wasFailing = !failing_.empty();
        std::erase_if(failing_, [&](const auto& failed) { return failed.first == &store; });
        if (failure) failing_.emplace_back(&store, messageFor(*failure, store.path()));
        if (failing_.empty()) return message_.clear();
        // The latest cause that is still going, which a refused purchase repeats.
        message_ = failing_.back().second;
        // The disk takes writes again: the others try what they keep for later, so that the spell ends with its
        // trouble.
        if (!failure) return engine_thread::post([this] { writeWhatOthersKept(); });
        if (!wasFailing) tell(message_);
    });
}

void SaveNotice::writeWhatOthersKept() {
    std::vector<Database*> stores;
    for (const auto& [store, message] : failing_) stores.push_back(store);
    for (Database* store : stores) store->writePending();
}

void SaveNotice::tellUncreated(const std::string& path) {
    // Whatever else stood at its name was refused before the launch.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    tell("No save could be made in " + shownFolder(folder) + ". Free some space there, then start the game again.");
}

void SaveNotice::tellAgain() {
    if (!message_.empty()) tell(message_);
}

void SaveNotice::tell(const std::string& message) {
    message_ = message;
    if (!std::exchange(due_, message)) engine_thread::post([this] { show(); });
}

void SaveNotice::show() {
    const std::optional<std::string> message = std::exchange(due_, std::nullopt);
    GameHud* hud = application().gameHud;
    if (!message || !hud || GameApplication::isContainObject(hud, alert_.get())) return;
    alert_ = AlertView::create(kTitle, *message, nullptr);
    alert_->show();
}

}  // namespace game
