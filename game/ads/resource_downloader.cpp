/*
 * Downloads a file into the writable folder, unpacks it if it is an archive, and then tells the
 * delegate. Both forms of init settle the URL and the file name and pass them to startDownload,
 * whose callback ends in finish. The callback's shared pointer keeps the object alive until then.
 * File names from the URL and from the archive's entries pass through staysInside before a path
 * built from them is written to.
 */
#include "ads/resource_downloader.h"

#include <algorithm>

#include "app/game_application.h"
#include "engine/base/engine_thread.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/storage/zip_reader.h"

namespace game {
namespace {

using namespace engine;

constexpr const char* kSeparators = "/\\";
/// Where some archivers keep their own notes about the files.
constexpr const char* kMetadataFolder = "__MACOSX";

/// Whether a name from outside leads to something inside the folder that it is appended to.
bool staysInside(const std::string& name) {
    // Only a whole component of two dots is refused: "../x" fails, while "a..b/c" passes.
    return !name.empty() && !name.starts_with('/') &&
           std::ranges::count(GameApplication::componentsSeparatedByString(name, kSeparators), "..") == 0;
}

bool createFoldersTo(const std::string& path) {
    // Cuts at the last slash, so "w/a/b.png" creates "w/a", and an entry for a folder, "w/a/",
    // creates that folder itself.
    return files::createFolder(path.substr(0, path.rfind('/')));
}

/// An entry that is passed over counts as done.
bool unpackEntry(ZipReader& archive, const std::string& targetFolder) {
    const auto name = archive.entryName();
    if (!name) return false;
    const std::string path = targetFolder + '/' + *name;
    // Returning true lets unpack go on with the entries that follow.
    if (path.find(kMetadataFolder) != std::string::npos || !staysInside(*name)) return true;
    return createFoldersTo(path) && (name->ends_with('/') || archive.extractEntryTo(path));
}

bool unpack(const std::string& zipPath) {
    const std::string targetFolder = zipPath.substr(0, zipPath.find_last_of(kSeparators));
    ZipReader archive(zipPath);
    const auto count = archive.entryCount();
    if (!count) return false;
    for (std::size_t index = 0; index < *count; ++index) {
        // The reader already stands at the first entry, so it moves on only before the later ones.
        // An archive with no entries succeeds.
        if (index > 0 && !archive.goToNextEntry()) return false;
        if (!unpackEntry(archive, targetFolder)) return false;
    }
    return true;
}

}  // namespace

void ResourceDownloader::init(const std::string& url) {
    url_ = url;
    fileName_ = fileNameFromUrl(url);
    startDownload();
}

void ResourceDownloader::init(const std::string& folderUrl, const std::string& fileName) {
    url_ = folderUrl + '/' + fileName;
    fileName_ = fileName;
    startDownload();
}

std::string ResourceDownloader::fileNameFromUrl(const std::string& url) {
    const std::size_t separator = url.find_last_of(kSeparators);
    return separator == std::string::npos ? url : url.substr(separator + 1);
}

void ResourceDownloader::startDownload() {
    const std::string path = files::writablePath() + fileName_;
    if (staysInside(fileName_) && createFoldersTo(path)) {
        // shared_from_this needs an owning shared pointer, which is why create calls init after
        // make_shared and not from a constructor.
        http::download(url_, path, kLargestFile,
                       [self = shared_from_this()](bool succeeded) { self->finish(succeeded); });
    } else {
        // Later, because the creator has yet to set the delegate.
        engine_thread::post([self = shared_from_this()] { self->finish(false); });
    }
}

void ResourceDownloader::finish(bool succeeded) {
    // Unpacking comes before the report, so the delegate finds the files in place. It also happens
    // without a delegate.
    if (succeeded && fileName_.find("zip") != std::string::npos) unZipFile(files::writablePath() + fileName_);
    if (!delegate) return;
    if (succeeded) {
        delegate->downloadSuccess(fileName_);
    } else {
        delegate->downloadFailed(fileName_);
    }
}

void ResourceDownloader::unZipFile(const std::string& zipPath) {
    if (unpack(files::resolve(zipPath))) {
        files::remove(zipPath);
    } else {
        log::error("cannot unpack " + zipPath);
    }
}

}  // namespace game
