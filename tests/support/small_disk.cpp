/*
 * Mounts a tmpfs of a given size over a temporary folder, and fills it with numbered files that
 * `empty` can find again.
 */
#include "tests/support/small_disk.h"

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace test {

namespace fs = std::filesystem;

SmallDisk::SmallDisk(std::size_t bytes) {
    const std::string size = "size=" + std::to_string(bytes);
    isMounted_ = mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, size.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Detaches even while a file on it is open, and runs before `folder_` deletes the folder
    // beneath.
    if (isMounted_) umount2(folder_.path().c_str(), MNT_DETACH);
}

std::size_t SmallDisk::room() const {
    struct statvfs disk {};
    statvfs(folder_.path().c_str(), &disk);
    return static_cast<std::size_t>(disk.f_bavail) * disk.f_frsize;
}

void SmallDisk::leaveRoom(std::size_t bytes) {
    std::ofstream filling(path("filling-" + std::to_string(++fillings_)), std::ios::binary);
    const std::string page(4096, '\0');
    // With 10000 bytes free and 1000 to leave, it writes 4096, 4096 and 808. Flushing each piece
    // makes a full disk show at once.
    for (std::size_t left = room() > bytes ? room() - bytes : 0; left > 0;) {
        const std::size_t amount = std::min(left, page.size());
        if (!filling.write(page.data(), static_cast<std::streamsize>(amount)).flush()) break;
        left -= amount;
    }
}

void SmallDisk::empty() {
    for (; fillings_ > 0; --fillings_) fs::remove(path("filling-" + std::to_string(fillings_)));
}

}  // namespace test
