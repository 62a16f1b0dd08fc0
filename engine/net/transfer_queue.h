#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

/// A thread that carries out network jobs one after another. Destroying it cuts the running transfer short.
class TransferQueue {
public:
    /// Takes a piece of the body; false ends the transfer.
    using Sink = std::function<bool(std::string_view bytes)>;
    /// Gets a URL and gives the status of the answer, or 0 when no complete one came.
    using Fetch = std::function<int(const std::string& url, const Sink& sink)>;
    using Job = std::function<void(const Fetch& fetch)>;

    /// A transfer that has not ended `longest` after it began is cut short, as a failure.
    explicit TransferQueue(std::chrono::seconds longest);
    ~TransferQueue();

    void add(Job job);

private:
    void work(const std::stop_token& stop);
    int fetch(const std::string& url, const Sink& sink, const std::stop_token& stop);

    std::chrono::seconds longest_;
    void* transfers_;
    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::deque<Job> jobs_;
    std::jthread worker_;
};

}  // namespace engine
