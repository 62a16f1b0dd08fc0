#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

/// A file that is written under a temporary name and appears under its own only once it is complete. The temporary
/// file is always a new one, so a file or a link found under its name is replaced rather than followed; anything else
/// there stays, and nothing is written. So it is where anything but a regular file stands under the file's own name:
/// the rename would put the file in the place of a device, a pipe, a link or a folder.
class PendingFile {
public:
    explicit PendingFile(std::string absolutePath);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    /// Throws away what was not committed.
    ~PendingFile();

    bool append(std::string_view bytes);
    bool commit();

private:
    std::string path_;
    std::string temporaryPath_;
    std::FILE* file_;
};

}  // namespace engine
