#include "host/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"

namespace host {
namespace {

namespace fs = std::filesystem;

/// The save and the settings, which the game keeps, and the logs, which the Java side keeps.
constexpr std::array kStores{"scores.sqlite", "settings.sqlite"};
constexpr std::array kLogs{"host.log", "host.log.1"};
/// Holds only files, which every launch replaces and whose journals it removes.
constexpr const char* kShippedFolder = "BinaryDatabase";

/// The files kept beside the lock: the stores with those that SQLite keeps beside each, and the logs. SQLite and Java
/// follow a link planted under one of these names out of the folder, and opening a pipe there waits for a writer for
/// ever.
std::vector<std::string> keptFiles() {
    std::vector<std::string> names;
    for (const std::string store : kStores) {
        names.push_back(store);
        for (const char* suffix : engine::Database::kJournalSuffixes) names.push_back(store + suffix);
    }
    names.insert(names.end(), kLogs.begin(), kLogs.end());
    return names;
}

/// Why something under one of the game's names is not what the game would have put there, if it is not.
std::optional<std::string> findPlanted(const std::string& folder) {
    const fs::path absolute = fs::absolute(folder);
    for (const std::string& name : keptFiles()) {
        if (!engine::files::isRegularOrAbsent(absolute / name)) {
            return engine::log::quoted(folder + '/' + name) + " is not a regular file";
        }
    }
    const fs::path shipped = absolute / kShippedFolder;
    const std::string shippedName = engine::log::quoted(folder + '/' + kShippedFolder);
    std::error_code failure;
    const fs::file_type type = fs::symlink_status(shipped, failure).type();
    if (type == fs::file_type::not_found) return std::nullopt;
    if (type != fs::file_type::directory) return shippedName + " is not a real folder";
    for (fs::directory_iterator entry(shipped, failure), end; !failure && entry != end; entry.increment(failure)) {
        if (!engine::files::isRegularOrAbsent(entry->path())) {
            return shippedName + " holds " + engine::log::quoted(entry->path().filename().string()) +
                   ", which is not a regular file";
        }
    }
    return std::nullopt;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    const bool isWritable = !failure && access(folder.c_str(), W_OK) == 0;
    // Before the lock is made, so that a refused folder is left as it was.
    if (const auto planted = isWritable ? findPlanted(folder) : std::nullopt) {
        throw engine::StartupError(*planted + "; remove it to play");
    }
    const std::string path = folder + "/lock";
    // Neither through a link, which could create a file anywhere, nor waiting for the writer of a pipe.
    constexpr int kFlags = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    descriptor_ = isWritable ? open(path.c_str(), kFlags, 0644) : -1;
    struct stat status {};
    const bool isPlanted = descriptor_ < 0 ? isWritable && (errno == ELOOP || errno == EISDIR)
                                           : fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode);
    if (isPlanted) {
        if (descriptor_ >= 0) close(descriptor_);
        throw engine::StartupError(engine::log::quoted(path) + " is not a regular file; remove it to play");
    }
    if (descriptor_ < 0) {
        throw engine::StartupError("cannot write to " + engine::log::quoted(folder) + ": " +
                                   (failure ? failure.message() : std::strerror(errno)));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor_);
        throw engine::StartupError("another copy of the game is using " + engine::log::quoted(folder));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace host
