#pragma once

#include <string>

#include "tests/support/temporary_folder.h"

namespace test {

/// Collects what the process writes to standard error. A test fails on any line that it has not taken.
class ErrorCapture {
public:
    ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    ~ErrorCapture();

    /// What has been written since the last call.
    std::string take();

private:
    TemporaryFolder folder_;
    int original_;
    std::size_t taken_ = 0;
};

}  // namespace test
