#include "host/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/app/application.h"

namespace host {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    const bool isWritable = !failure && access(folder.c_str(), W_OK) == 0;
    descriptor_ = isWritable ? open((folder + "/lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644) : -1;
    if (descriptor_ < 0) {
        throw engine::StartupError("cannot write to " + folder + ": " +
                                   (failure ? failure.message() : std::strerror(errno)));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor_);
        throw engine::StartupError("another copy of the game is using " + folder);
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace host
