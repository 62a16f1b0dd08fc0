#pragma once

#include <string>

namespace game {

/// Whoever wants to hear how a download ended. Exactly one of the two is called.
class ResourceDownloaderDelegate {
public:
    virtual ~ResourceDownloaderDelegate() = default;

    /// Also when the file is an archive that could not be unpacked.
    virtual void downloadSuccess(const std::string& /*fileName*/) {}
    virtual void downloadFailed(const std::string& /*fileName*/) {}
};

}  // namespace game
