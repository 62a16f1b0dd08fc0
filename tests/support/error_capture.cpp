/*
 * Sends standard error into a temporary file while the object lives, and fails the test if any
 * text is left untaken at the end.
 */
#include "tests/support/error_capture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace test {
namespace {

// Kept outside the class because a signal handler receives nothing but the signal's number.
int capturedFile = -1;
int terminal = -1;

/// A sanitizer or a failed assertion explains itself on standard error and aborts, so no destructor will show it.
void showWhatWasCaptured(int signal) {
    std::array<char, 4096> chunk;
    lseek(capturedFile, 0, SEEK_SET);
    for (ssize_t length; (length = read(capturedFile, chunk.data(), chunk.size())) > 0;) {
        if (write(terminal, chunk.data(), static_cast<std::size_t>(length)) < 0) break;
    }
    std::signal(signal, SIG_DFL);
}

}  // namespace

ErrorCapture::ErrorCapture() : original_(dup(STDERR_FILENO)) {
    // Appending keeps new text at the end, even after the handler has rewound the file.
    capturedFile = open(folder_.path("errors").c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    terminal = original_;
    dup2(capturedFile, STDERR_FILENO);
    std::signal(SIGABRT, showWhatWasCaptured);
}

ErrorCapture::~ErrorCapture() {
    // The handler goes first, since it uses both files closed below.
    std::signal(SIGABRT, SIG_DFL);
    close(capturedFile);
    dup2(original_, STDERR_FILENO);
    close(original_);
    EXPECT_EQ(take(), "") << "unexpected lines on standard error";
}

// Gives only what was added since the last call.
std::string ErrorCapture::take() {
    const std::string fresh = readFile(folder_.path("errors")).substr(taken_);
    taken_ += fresh.size();
    return fresh;
}

}  // namespace test
