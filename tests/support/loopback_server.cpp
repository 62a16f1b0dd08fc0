/*
 * Runs an HTTP server on a thread of its own, which notes each GET request and gives it the answer
 * set last. The test's thread and the server's share `State`, where the mutex guards `answer` and
 * `requests`.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace test {
namespace {

constexpr const char* kContentType = "application/octet-stream";

// Sends about 20 bytes a second, and passes on whether the write succeeded, so a broken connection
// ends the body.
bool drip(std::size_t /*offset*/, httplib::DataSink& sink) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return sink.write(".", 1);
}

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    Answer answer;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        // Held while the answer is read and copied. An endless body is sent after the handler has
        // returned, so it does not keep the lock.
        const std::lock_guard lock(state.mutex);
        state.requests.push_back(request.target);
        const Answer& answer = state.answer;
        response.status = answer.status;
        if (answer.isEndless) {
            response.set_chunked_content_provider(kContentType, drip);
        } else {
            response.set_content(answer.body, kContentType);
        }
    });
    // A connection that is kept open would hold up stopping.
    state.server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known by the time `address` can be called.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    stop();
}

void LoopbackServer::stop() {
    // Lets a test stop the server itself and the destructor call this again: after the join there
    // is nothing left to stop.
    if (!state_->listener.joinable()) return;
    state_->server.stop();
    state_->listener.join();
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + '/';
}

void LoopbackServer::answerWith(Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answer = std::move(answer);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace test
