#pragma once

#include <cstddef>
#include <string>

#include "tests/support/temporary_folder.h"

namespace test {

/// A real disk of a few megabytes of its own, mounted in a temporary folder where the test may mount one (as root),
/// that can be filled up to a given room and emptied again. A test skips where it is not mounted.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool isMounted() const { return isMounted_; }
    /// Of a file on the disk; without a name, of its top folder with its closing "/".
    std::string path(const std::string& name = {}) const { return folder_.path(name); }
    /// The bytes that are free.
    std::size_t room() const;
    /// Fills it with a file of its own until about `bytes` are left.
    void leaveRoom(std::size_t bytes);
    /// Removes what `leaveRoom` put there.
    void empty();

private:
    TemporaryFolder folder_;
    bool isMounted_ = false;
    int fillings_ = 0;
};

}  // namespace test
