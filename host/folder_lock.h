#pragma once

#include <string>

namespace host {

/// Claims the writable folder for this process, so that two copies of the game never share a save. The system drops
/// the claim when the process ends, however it ends.
class FolderLock {
public:
    /// Creates the folder if need be. Throws `engine::StartupError` when it is not writable, is claimed already, or
    /// holds anything but a plain file where the game or SQLite keeps a file, or anything but a folder where the game
    /// keeps one. The folder itself may be a link.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace host
