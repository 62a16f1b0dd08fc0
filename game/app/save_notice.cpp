#include "app/save_notice.h"

#include <cstdlib>
#include <filesystem>

#include "app/game_application.h"
#include "app/game_hud.h"
#include "engine/base/engine_thread.h"

namespace game {
namespace {

/// With the home folder as "~", which is shorter and is what the player knows.
std::string shownFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).lexically_normal().string();
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    const char* home = std::getenv("HOME");
    const std::string homeFolder = home ? std::filesystem::path(home).lexically_normal().string() : "";
    if (homeFolder.size() > 1 && folder.starts_with(homeFolder + '/')) folder = "~" + folder.substr(homeFolder.size());
    return folder;
}

std::string messageFor(Database::Failure failure, const std::string& path) {
    const std::filesystem::path file(path);
    const std::string where = file.filename().string() + " in " + shownFolder(file.parent_path().string());
    switch (failure) {
        case Database::Failure::Damaged:
            return "The save is damaged, and is kept as it is: " + where +
                   ". Put back a copy of it, or move it away to start again.";
        case Database::Failure::Unopened:
            return "The save could not be opened, and is kept as it is: " + where +
                   ". Check that the disk works and has room, then start the game again.";
        case Database::Failure::ReadOnly:
            return "The save is read-only: " + where + ". Allow writing to it, then start the game again.";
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

void SaveNotice::tellUncreated(const std::string& folder) {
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
