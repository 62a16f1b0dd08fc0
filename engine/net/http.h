#pragma once

#include <functional>
#include <string>

/// HTTP and HTTPS in the background. Results arrive on the engine thread; nothing here blocks a frame or the exit.
/// A URL is sent as given, except that what cannot stand in a request, such as a blank, is percent-encoded.
namespace engine::http {

struct Response {
    /// 0 when no complete answer came.
    int status = 0;
    std::string body;
};

/// Requests are sent one after another, in the order of the calls. Each has a time limit, a download a longer one.
void get(const std::string& url, std::function<void(const Response&)> onResponse);

/// The file appears only after a complete answer with status 200 of at most `largestSize` bytes.
void download(const std::string& url, const std::string& absolutePath, std::size_t largestSize,
              std::function<void(bool succeeded)> onEnd);

/// Cuts the running transfers short, as failures, and drops those that wait.
void shutDown();

}  // namespace engine::http
