#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// An HTTP server on this machine that notes what it is asked for.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body{};
        /// Cut short when the server stops.
        std::chrono::milliseconds delay{0};
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Ends in "/".
    std::string address() const;
    /// For every request from now on.
    void answerWith(Answer answer);
    /// Paths with their queries, exactly as they were sent, in the order of arrival.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace test
