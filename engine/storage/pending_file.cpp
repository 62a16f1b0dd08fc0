#include "engine/storage/pending_file.h"

#include <unistd.h>

namespace engine {

PendingFile::PendingFile(std::string absolutePath)
    : path_(std::move(absolutePath)),
      temporaryPath_(path_ + ".part"),
      file_(std::fopen(temporaryPath_.c_str(), "wbe")) {}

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
