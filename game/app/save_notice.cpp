#include "app/save_notice.h"

#include <cstdlib>
#include <filesystem>

#include "app/game_application.h"
#include "app/game_hud.h"
#include "engine/base/engine_thread.h"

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
    const std::string homeFolder = home ? std::filesystem::path(home).lexically_normal().string() : "";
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

/// For a save that could not be made at `path`.
std::string uncreatedMessageFor(const std::string& path) {
    std::error_code unknown;
    if (std::filesystem::is_directory(path, unknown)) {
        return "A folder stands where the save belongs: " + placeOf(path) +
               ". Move it away, then start the game again.";
    }
    if (std::filesystem::exists(path, unknown)) {
        return "Something other than a file stands where the save belongs: " + placeOf(path) +
               ". Move it away, then start the game again.";
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return "No save could be made in " + shownFolder(folder) + ". Free some space there, then start the game again.";
}

}  // namespace

void SaveNotice::watch(Database& save) {
    save.observeFailures([this, &save](std::optional<Database::Failure> failure) {
        if (!failure) return message_.clear();
        tell(messageFor(*failure, save.path()));
    });
}

void SaveNotice::tellUncreated(const std::string& path) {
    tell(uncreatedMessageFor(path));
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
