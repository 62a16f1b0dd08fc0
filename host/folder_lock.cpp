#include "host/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/app/application.h"
#include "engine/base/log.h"

namespace host {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    const bool isWritable = !failure && access(folder.c_str(), W_OK) == 0;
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
