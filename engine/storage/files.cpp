/*
 * Turns the game's path names into absolute ones and queries, reads, replaces or extends the files
 * behind them. Functions that take a path pass it through `resolve`, which relies on the folders
 * stored by `setFolders`; that call has to come before a relative path is used. `write` goes
 * through a `PendingFile`, so the old contents stand until the new ones are complete, whereas
 * `append` adds to the file in place.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/base/log.h"
#include "engine/storage/pending_file.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string assetsFolder;
std::string writableFolder;

}  // namespace

void setFolders(const std::string& assets, const std::string& writable) {
    // `resolve` joins by plain concatenation, so the folder must end in a slash here.
    assetsFolder = fs::absolute(assets) / "";
    writableFolder = fs::absolute(writable) / "";
}

const std::string& writablePath() {
    return writableFolder;
}

std::string resolve(const std::string& path) {
    return path.starts_with('/') ? path : assetsFolder + path;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    // Follows links, so a link to a file counts, unlike in `isRegularOrAbsent`.
    return fs::is_regular_file(resolve(path), ignored);
}

bool createFolder(const std::string& path) {
    std::error_code failure;
    fs::create_directories(resolve(path), failure);
    // The error decides, since `create_directories` itself returns false for a folder that is
    // there already.
    return !failure;
}

void remove(const std::string& path) {
    std::error_code ignored;
    fs::remove(resolve(path), ignored);
}

void allowWriting(const std::string& path) {
    // Through the descriptor, so that a link or a pipe planted under the name is neither followed nor waited on.
    const int descriptor = open(resolve(path).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    // The mask drops the file type and keeps the permission bits: 0444 becomes 0644.
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
        fchmod(descriptor, (status.st_mode & 07777) | S_IWUSR);
    close(descriptor);
}

bool isRegularOrAbsent(const std::string& path) {
    struct stat status {};
    // Only ENOENT proves the name free; after another error, such as a folder that may not be
    // searched, it counts as taken.
    if (lstat(resolve(path).c_str(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

std::size_t size(const std::string& path) {
    std::error_code failure;
    const std::uintmax_t bytes = fs::file_size(resolve(path), failure);
    return failure ? 0 : bytes;
}

std::uintmax_t room(const std::string& path) {
    // The folder is asked because the file may not exist yet, but the folder itself must, or the
    // answer is unknown.
    fs::path folder = fs::path(resolve(path)).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code unknown;
    const fs::space_info space = fs::space(folder, unknown);
    return unknown ? std::numeric_limits<std::uintmax_t>::max() : space.available;
}

std::optional<std::string> read(const std::string& path) {
    if (!exists(path)) return std::nullopt;
    std::string contents(size(path), '\0');
    std::ifstream file(resolve(path), std::ios::binary);
    // A file that shrank since it was measured fails here, while an empty one gives an empty
    // string, not nullopt.
    if (!file.read(contents.data(), static_cast<std::streamsize>(contents.size()))) return std::nullopt;
    return contents;
}

std::optional<std::string> readAsset(const std::string& path) {
    auto contents = read(path);
    if (!contents) log::assetError(path, "cannot be read");
    return contents;
}

bool write(const std::string& path, std::string_view contents) {
    PendingFile file(resolve(path));
    return file.append(contents) && file.commit();
}

std::optional<std::string> append(const std::string& path, std::string_view bytes) {
    constexpr const char* kNotAFile = "not a regular file";
    // A pipe that nobody reads refuses a writer that will not wait, and so does a socket.
    const int descriptor =
        open(resolve(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) return errno == ELOOP || errno == ENXIO || errno == EISDIR ? kNotAFile : std::strerror(errno);
    struct stat status {};
    std::optional<std::string> failure;
    // A pipe with a reader, or a device, can still be opened, so the type is checked before a byte
    // is written.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) failure = kNotAFile;
    // One call may take only part: if 4 of 10 bytes go, the next starts at 4 and asks for 6. A
    // later failure leaves those 4 in the file.
    for (std::size_t written = 0; !failure && written < bytes.size();) {
        const ssize_t length = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (length > 0) {
            written += static_cast<std::size_t>(length);
        } else if (length == 0 || errno != EINTR) {
            // A write of length 0 sets no errno, so EIO stands in for it and ends the loop; EINTR
            // just tries again.
            failure = std::strerror(length == 0 ? EIO : errno);
        }
    }
    close(descriptor);
    return failure;
}

}  // namespace engine::files
