#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "ads/resource_downloader_delegate.h"

namespace game {

/// Fetches one file into the writable folder, and unpacks it there if its name holds "zip". The download starts at
/// creation and keeps the downloader alive; its result never arrives before the next frame.
class ResourceDownloader : public std::enable_shared_from_this<ResourceDownloader> {
public:
    /// From a URL, or from a folder's URL and a file name. A name that does not lead into the writable folder fails the
    /// download.
    template <class... Address>
    static std::shared_ptr<ResourceDownloader> create(const Address&... address) {
        const auto downloader = std::make_shared<ResourceDownloader>();
        downloader->init(address...);
        return downloader;
    }

    /// The one file fetched is the promotions catalogue, of a few KB. A larger answer fails the download, so that no
    /// server can fill the folder that also holds the save.
    static constexpr std::size_t kLargestFile = 512 * 1024;

    /// What follows the last slash or backslash.
    static std::string fileNameFromUrl(const std::string& url);
    /// Unpacks the archive beside itself and deletes it. A failure is logged, and leaves the archive and what has been
    /// unpacked so far.
    static void unZipFile(const std::string& zipPath);

    /// May stay null; otherwise it must outlive the download.
    ResourceDownloaderDelegate* delegate = nullptr;

private:
    void init(const std::string& url);
    void init(const std::string& folderUrl, const std::string& fileName);
    void startDownload();
    void finish(bool succeeded);

    std::string url_;
    std::string fileName_;
};

}  // namespace game
