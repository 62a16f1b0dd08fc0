#include "tests/support/error_capture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace test {
namespace {

/// A sanitizer's report must reach the terminal, since the process will not live to show what was captured.
void sendSanitizerReportsTo([[maybe_unused]] int descriptor) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(descriptor)));
#endif
}

}  // namespace

ErrorCapture::ErrorCapture() : original_(dup(STDERR_FILENO)) {
    const int file = open(folder_.path("errors").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    sendSanitizerReportsTo(original_);
}

ErrorCapture::~ErrorCapture() {
    dup2(original_, STDERR_FILENO);
    sendSanitizerReportsTo(STDERR_FILENO);
    close(original_);
    EXPECT_EQ(take(), "") << "unexpected lines on standard error";
}

std::string ErrorCapture::take() {
    const std::string fresh = readFile(folder_.path("errors")).substr(taken_);
    taken_ += fresh.size();
    return fresh;
}

}  // namespace test
