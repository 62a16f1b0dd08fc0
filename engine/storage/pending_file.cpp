#include "engine/storage/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/files.h"

namespace engine {
namespace {

/// What an earlier write left under the name goes first and is never written through: a link planted there would carry
/// the contents out of the folder, and the rename would then put the link itself in the file's place. Anything but a
/// file or a link, such as a pipe or a device, is no leftover of ours and stays.
std::FILE* createAnew(const std::string& path) {
    struct stat found {};
    if (lstat(path.c_str(), &found) == 0) {
        if (!S_ISREG(found.st_mode) && !S_ISLNK(found.st_mode)) return nullptr;
        unlink(path.c_str());
    }
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    std::FILE* file = fdopen(descriptor, "wb");
    if (!file) close(descriptor);
    return file;
}

}  // namespace

PendingFile::PendingFile(std::string absolutePath)
    : path_(std::move(absolutePath)),
      temporaryPath_(path_ + ".part"),
      file_(files::isRegularOrAbsent(path_) ? createAnew(temporaryPath_) : nullptr) {}

PendingFile::~PendingFile() {
    if (!file_) return;
    std::fclose(file_);
    std::remove(temporaryPath_.c_str());
}

bool PendingFile::append(std::string_view bytes) {
    return file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

bool PendingFile::commit() {
    // The contents reach the disk before the name does, or a power cut could leave the name on an empty file.
    return file_ && !std::ferror(file_) && std::fflush(file_) == 0 && fdatasync(fileno(file_)) == 0 &&
           std::rename(temporaryPath_.c_str(), path_.c_str()) == 0;
}

}  // namespace engine
