#pragma once

#include <minizip/zip.h>

#include <string>
#include <utility>
#include <vector>

namespace test {

/// Entries are names with their contents. They are not compressed, so that a test can find them in the archive.
inline void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    const zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [entry, contents] : entries) {
        zipOpenNewFileInZip(archive, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(archive, contents.data(), static_cast<unsigned>(contents.size()));
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
}

}  // namespace test
