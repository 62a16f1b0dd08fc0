#include "host/host_log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace host {
namespace {

constexpr std::size_t kLargestSize = 512 * 1024;

}  // namespace

HostLog::HostLog(std::string path) : path_(std::move(path)), previousPath_(path_ + ".1") {}

void HostLog::append(std::string_view line) {
    const std::scoped_lock lock(mutex_);
    makeRoomFor(line.size());
    if (const auto failure = engine::files::append(path_, line)) tell(path_, *failure);
}

void HostLog::makeRoomFor(std::size_t bytes) {
    // Only a regular file has a size of its own: through a link it would be that of whatever the link leads to.
    struct stat status {};
    if (lstat(path_.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) + bytes <= kLargestSize) {
        return;
    }
    if (!engine::files::isRegularOrAbsent(previousPath_)) {
        tell(previousPath_, "not a regular file");
    } else if (std::rename(path_.c_str(), previousPath_.c_str()) == 0) {
        return;
    }
    // The log begins anew rather than grow past its size.
    unlink(path_.c_str());
}

void HostLog::tell(const std::string& path, const std::string& reason) {
    if (!std::exchange(hasFailed_, true))
        engine::log::error("cannot write " + engine::log::quoted(path) + ": " + reason);
}

}  // namespace host
