#pragma once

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
        /// The body drips on until the server stops, often enough that a client never gives up on it as stalled.
        bool isEndless = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Connections are refused from now on.
    void stop();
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
