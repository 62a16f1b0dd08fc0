/*
 * Runs jobs in order on a worker thread and gives each a function that carries out a blocking
 * transfer with libcurl. `add` queues a job under the mutex and wakes `work`, which takes it out
 * and runs it unlocked. `fetch` drives its one transfer through the multi interface, whose waiting
 * can be interrupted from another thread. The destructor uses that to end the worker before it
 * frees the multi handle.
 */
#include "engine/net/transfer_queue.h"

#include <curl/curl.h>

#include <array>
#include <cstdio>

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStalledSeconds = 20;
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 1000;

void* newTransferSet() {
    // libcurl wants this before its other functions. A static initialiser runs it once, even if
    // two queues are made at the same moment.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

std::string sendable(const std::string& url) {
    std::string encoded;
    for (const char character : url) {
        const auto byte = static_cast<unsigned char>(character);
        // Holds a percent sign, two digits and the terminator. The unused rest is zero, so a plain
        // character is already a complete string. A blank becomes %20; a percent sign passes
        // unchanged, so that what is already encoded is not encoded twice.
        std::array<char, 4> escape{character};
        if (byte <= ' ' || byte > '~') std::snprintf(escape.data(), escape.size(), "%%%02X", byte);
        encoded += escape.data();
    }
    return encoded;
}

bool isLoopback(const std::string& url) {
    // The colon or slash after localhost keeps out longer host names that begin with the same
    // letters.
    for (const char* start : {"http://127.", "http://localhost:", "http://localhost/", "http://[::1]"}) {
        if (url.starts_with(start)) return true;
    }
    return false;
}

std::size_t passToSink(char* bytes, std::size_t, std::size_t length, void* sink) {
    // libcurl treats a count other than `length` as a write error, which is how a sink that
    // returns false ends the transfer.
    return (*static_cast<const TransferQueue::Sink*>(sink))({bytes, length}) ? length : 0;
}

void configure(CURL* request, const std::string& url, const TransferQueue::Sink& sink, std::chrono::seconds longest) {
    // libcurl copies the text, so the temporary may go at the end of the line.
    curl_easy_setopt(request, CURLOPT_URL, sendable(url).c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together with the next option, ends a transfer that stays below one byte a second for
    // `kStalledSeconds`.
    curl_easy_setopt(request, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(request, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, static_cast<long>(longest.count()));
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for its name lookup.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, passToSink);
    // Just the address is kept, so the sink has to outlive the transfer; it does, because `fetch`
    // blocks until the end.
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &sink);
    // A proxy named in the environment would take a request for this machine off it.
    if (isLoopback(url)) curl_easy_setopt(request, CURLOPT_PROXY, "");
}

}  // namespace

// `worker_` is declared last, so the mutex, the condition and the deque exist before the thread
// starts.
TransferQueue::TransferQueue(std::chrono::seconds longest)
    : longest_(longest), transfers_(newTransferSet()), worker_([this](const std::stop_token& stop) { work(stop); }) {}

TransferQueue::~TransferQueue() {
    worker_.request_stop();
    // The stop request wakes a worker that waits for a job, but not one that waits for the network
    // in `curl_multi_poll`.
    curl_multi_wakeup(transfers_);
    // Left to the destructor of `worker_`, the join would come after the cleanup below, with the
    // handle still in use.
    worker_.join();
    curl_multi_cleanup(transfers_);
}

void TransferQueue::add(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    jobAdded_.notify_one();
}

void TransferQueue::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // `wait` gives true after a stop request as long as jobs are left, so the token is asked
    // again; those jobs are dropped.
    while (jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Otherwise `add` would block its caller for as long as the transfer takes.
        lock.unlock();
        job([&](const std::string& url, const Sink& sink) { return fetch(url, sink, stop); });
        lock.lock();
    }
}

int TransferQueue::fetch(const std::string& url, const Sink& sink, const std::stop_token& stop) {
    CURL* request = curl_easy_init();
    configure(request, url, sink, longest_);
    curl_multi_add_handle(transfers_, request);

    int running = 0;
    while (curl_multi_perform(transfers_, &running) == CURLM_OK && running && !stop.stop_requested()) {
        curl_multi_poll(transfers_, nullptr, 0, kPollMilliseconds, nullptr);
    }

    long status = 0;
    int unread = 0;
    // A transfer that was stopped leaves no message, and one cut off in the body has an error as
    // its result. Both keep status 0, even if a 200 had already arrived.
    const CURLMsg* outcome = curl_multi_info_read(transfers_, &unread);
    if (outcome && outcome->data.result == CURLE_OK) curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    // Must precede the cleanup of the request. The multi handle lives on and can keep the
    // connection open for the next transfer.
    curl_multi_remove_handle(transfers_, request);
    curl_easy_cleanup(request);
    return static_cast<int>(status);
}

}  // namespace engine
