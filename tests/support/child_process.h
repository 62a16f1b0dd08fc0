#pragma once

#include <sys/types.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace test {

/// A program run beside the test, which feeds its standard input and may kill it at any moment.
/// Waiting for a program that stays silent for a minute throws.
class ChildProcess {
public:
    struct Outcome {
        /// The exit status, or 128 plus the signal that ended the program.
        int status;
        std::string output;
        std::string errors;
    };

    /// The first word is looked up on the path. To change the environment or the folder, start with `env`.
    explicit ChildProcess(const std::vector<std::string>& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Kills a program that still runs.
    ~ChildProcess();

    /// Writes to standard input without waiting for an answer.
    void send(const std::string& text);
    /// Sends one script step and waits for its "@ok". False when the program ended instead.
    bool step(const std::string& line);

    /// Waits for the next line of standard output, and gives it without its line break. Empty at the end.
    std::optional<std::string> readLine();
    /// What the program has written to standard output so far.
    const std::string& output() const { return output_; }

    pid_t id() const { return id_.value(); }
    /// Sends a signal without waiting for what it does.
    void signal(int signal);

    /// Ends standard input and waits for the program to end.
    Outcome finish();
    /// Ends the program at once, as a crash would, or with another signal.
    Outcome kill(int signal = SIGKILL);

private:
    /// False at the end of the output.
    bool readMore();

    TemporaryFolder folder_;
    std::optional<pid_t> id_;
    /// The program's standard input and output in one.
    int channel_ = -1;
    std::string output_;
    std::size_t answeredUpTo_ = 0;
    std::size_t lineReadUpTo_ = 0;
};

/// The command that runs the real game with these arguments.
std::vector<std::string> gameCommand(std::vector<std::string> arguments);

}  // namespace test
