/*
 * Starts a program whose input and output are the far end of a socket pair, while its errors go to
 * a file. All output is gathered in one string, and two separate positions in it serve the waits
 * for answers and the reading of lines, so neither takes text from the other. Ending always goes
 * through finish(), which collects the exit status and forgets the process id.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <string_view>

#include "host/options.h"

namespace test {
namespace {

constexpr int kPatienceMilliseconds = 60'000;
constexpr int kSignalStatus = 128;
constexpr std::string_view kAnswer = "@ok\n";

std::optional<pid_t> spawn(const std::vector<std::string>& command, int channel, const std::string& errorsFile) {
    std::vector<char*> words;
    // These pointers lead into the command's strings, which therefore have to outlive the call.
    // The cast only satisfies the old C signature.
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, channel, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, channel, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errorsFile.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t id = 0;
    const int failure = posix_spawnp(&id, words.front(), &streams, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns the error number itself, so 0 means success.
    return failure ? std::nullopt : std::optional(id);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    // A socket, because writing to a pipe that the program has closed would kill the test.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) == 0) {
        channel_ = ends[0];
        id_ = spawn(command, ends[1], folder_.path("errors"));
        // With this copy left open, reading would never reach the end after the program exits.
        close(ends[1]);
    }
    if (!id_) throw std::runtime_error("cannot run " + command.front());
}

ChildProcess::~ChildProcess() {
    if (id_) kill();
    close(channel_);
}

void ChildProcess::send(const std::string& text) {
    ::send(channel_, text.data(), text.size(), MSG_NOSIGNAL);
}

bool ChildProcess::step(const std::string& line) {
    send(line + '\n');
    // Each search starts again at the last answer, so a marker split over two reads is still
    // found.
    while (output_.find(kAnswer, answeredUpTo_) == std::string::npos) {
        if (!readMore()) return false;
    }
    answeredUpTo_ = output_.find(kAnswer, answeredUpTo_) + kAnswer.size();
    return true;
}

// An empty line gives an empty string, not an empty optional. Text without a final line break is
// not given at all.
std::optional<std::string> ChildProcess::readLine() {
    while (output_.find('\n', lineReadUpTo_) == std::string::npos) {
        if (!readMore()) return std::nullopt;
    }
    const std::size_t start = lineReadUpTo_;
    lineReadUpTo_ = output_.find('\n', start) + 1;
    return output_.substr(start, lineReadUpTo_ - 1 - start);
}

// The output is drained before waiting, because a program blocked on a full socket could not exit.
// Clearing the id keeps the destructor from killing again and makes a second call throw. An end by
// SIGKILL is reported as 128 + 9 = 137.
ChildProcess::Outcome ChildProcess::finish() {
    shutdown(channel_, SHUT_WR);
    while (readMore()) continue;
    int status = 0;
    waitpid(id_.value(), &status, 0);
    id_.reset();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatus + WTERMSIG(status), output_,
            readFile(folder_.path("errors"))};
}

// The process is reaped only in finish(), so until then the id cannot belong to another one.
void ChildProcess::signal(int signal) {
    ::kill(id_.value(), signal);
}

ChildProcess::Outcome ChildProcess::kill(int signal) {
    this->signal(signal);
    return finish();
}

// The time limit applies to each wait, not to the whole run. A read error counts as the end.
bool ChildProcess::readMore() {
    pollfd awaited{channel_, POLLIN, 0};
    if (poll(&awaited, 1, kPatienceMilliseconds) == 0) throw std::runtime_error("the program does not answer");
    std::array<char, 4096> chunk;
    const ssize_t length = read(channel_, chunk.data(), chunk.size());
    if (length > 0) output_.append(chunk.data(), static_cast<std::size_t>(length));
    return length > 0;
}

std::vector<std::string> gameCommand(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), host::programFolder() + "/prosperon");
    return arguments;
}

}  // namespace test
