/*
 * Wraps each request in a job for one of two transfer queues and posts the outcome back to the
 * engine thread. A get gathers the body in memory, while a download streams it into a pending
 * file. The queues are created and reset without a lock, so calls into this namespace must not
 * overlap on different threads.
 */
#include "engine/net/http.h"

#include <chrono>
#include <memory>
#include <optional>

#include "engine/base/engine_thread.h"
#include "engine/net/transfer_queue.h"
#include "engine/storage/pending_file.h"

namespace engine::http {
namespace {

// The piece that goes past this makes the sink return false, and the request ends with status 0.
constexpr std::size_t kLargestBody = 1 << 20;
constexpr int kStatusOk = 200;
// An answer that trickles in would otherwise hold up every request behind it.
constexpr std::chrono::seconds kLongestRequest{30};
constexpr std::chrono::seconds kLongestDownload{120};

// Two queues, so that a long download holds up no report. Each starts its thread when it is first needed.
std::optional<TransferQueue> requests;
std::optional<TransferQueue> downloads;

TransferQueue& started(std::optional<TransferQueue>& queue, std::chrono::seconds longest) {
    return queue ? *queue : queue.emplace(longest);
}

}  // namespace

void get(const std::string& url, std::function<void(const Response&)> onResponse) {
    started(requests, kLongestRequest)
        .add([url, onResponse = std::move(onResponse)](const TransferQueue::Fetch& fetch) mutable {
            Response response;
            response.status =
                fetch(url, [&](std::string_view bytes) { return response.body.append(bytes).size() <= kLargestBody; });
            engine_thread::post([onResponse = std::move(onResponse), response] { onResponse(response); });
        });
}

void download(const std::string& url, const std::string& absolutePath, std::size_t largestSize,
              std::function<void(bool)> onEnd) {
    started(downloads, kLongestDownload)
        .add([url, absolutePath, largestSize, onEnd = std::move(onEnd)](const TransferQueue::Fetch& fetch) mutable {
            // The inner function destroys the pending file before the result is posted, so `onEnd`
            // cannot run while it is still open here.
            const bool succeeded = [&] {
                PendingFile file(absolutePath);
                std::size_t received = 0;
                const auto keep = [&](std::string_view bytes) {
                    return (received += bytes.size()) <= largestSize && file.append(bytes);
                };
                // The order matters: an error page may have been written by now, but without
                // status 200 it is not committed.
                return fetch(url, keep) == kStatusOk && file.commit();
            }();
            engine_thread::post([onEnd = std::move(onEnd), succeeded] { onEnd(succeeded); });
        });
}

void shutDown() {
    // Waits for the worker thread to end. A later request would start a new queue.
    requests.reset();
    downloads.reset();
}

}  // namespace engine::http
