#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace host {

/// `host.log`: one line for each call that the Java side receives. Past its largest size the log replaces the one
/// before it as `host.log.1`, and a new one begins. It is opened again for each line, and only ever as a regular file
/// of the folder: what else takes its place during play is left alone, and told once.
class HostLog {
public:
    explicit HostLog(std::string path);

    /// Any thread.
    void append(std::string_view line);

private:
    /// Keeps the log within its largest size once `bytes` are added.
    void makeRoomFor(std::size_t bytes);
    void tell(const std::string& path, const std::string& reason);

    std::string path_;
    std::string previousPath_;
    bool hasFailed_ = false;
    std::mutex mutex_;
};

}  // namespace host
