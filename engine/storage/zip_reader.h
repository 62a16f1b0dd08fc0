#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

/// Walks the entries of a zip archive, starting on the first.
class ZipReader {
public:
    explicit ZipReader(const std::string& path);
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ~ZipReader();

    /// Empty when the archive cannot be read.
    std::optional<std::size_t> entryCount() const;
    /// Empty when it cannot be read, or does not fit 512 bytes with its terminator.
    std::optional<std::string> entryName() const;
    /// Copies the entry in small chunks. The file appears only if all of it was read and its checksum holds.
    bool extractEntryTo(const std::string& absolutePath);
    bool goToNextEntry();

private:
    void* archive_;
};

}  // namespace engine
