/*
 * Wraps a minizip handle, which holds a current entry: `entryName` and `extractEntryTo` work on
 * that one until `goToNextEntry` moves on. A failed open leaves the handle null, which
 * `entryCount` reports as empty.
 */
#include "engine/storage/zip_reader.h"

#include <minizip/unzip.h>

#include <array>

#include "engine/storage/files.h"
#include "engine/storage/pending_file.h"

namespace engine {
namespace {

constexpr std::size_t kNameBytes = 512;
constexpr unsigned kChunkBytes = 8192;

}  // namespace

ZipReader::ZipReader(const std::string& path) : archive_(unzOpen64(files::resolve(path).c_str())) {}

ZipReader::~ZipReader() {
    if (archive_) unzClose(archive_);
}

std::optional<std::size_t> ZipReader::entryCount() const {
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(archive_, &info) != UNZ_OK) return std::nullopt;
    return info.number_entry;
}

std::optional<std::string> ZipReader::entryName() const {
    std::array<char, kNameBytes> name{};
    unz_file_info64 info{};
    const int result = unzGetCurrentFileInfo64(archive_, &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
    // The size leaves out the terminator, so a name of 511 bytes fits and one of 512 does not.
    if (result != UNZ_OK || info.size_filename >= name.size()) return std::nullopt;
    return name.data();
}

bool ZipReader::extractEntryTo(const std::string& absolutePath) {
    if (unzOpenCurrentFile(archive_) != UNZ_OK) return false;
    PendingFile file(absolutePath);
    std::array<char, kChunkBytes> chunk;
    int length = 0;
    do {
        length = unzReadCurrentFile(archive_, chunk.data(), kChunkBytes);
    } while (length > 0 && file.append({chunk.data(), static_cast<std::size_t>(length)}));
    // Closing comes first, so that the entry is closed on failure too, and it reports a wrong
    // checksum. A length below 0 is a read error, one above 0 a refused append; neither is
    // committed.
    return unzCloseCurrentFile(archive_) == UNZ_OK && length == 0 && file.commit();
}

bool ZipReader::goToNextEntry() {
    return unzGoToNextFile(archive_) == UNZ_OK;
}

}  // namespace engine
