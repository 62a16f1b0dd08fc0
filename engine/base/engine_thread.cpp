/*
 * Collects functions under a mutex and takes them out as one batch before running them.
 */
#include "engine/base/engine_thread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine::engine_thread {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> waiting;

std::vector<std::function<void()>> takeWaiting() {
    const std::lock_guard lock(mutex);
    return std::exchange(waiting, {});
}

}  // namespace

void post(std::function<void()> function) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(function));
}

void runPosted() {
    // The lock is already released here, so a function may call `post` without deadlock.
    for (const auto& function : takeWaiting()) function();
}

void discardPosted() {
    takeWaiting();
}

}  // namespace engine::engine_thread
