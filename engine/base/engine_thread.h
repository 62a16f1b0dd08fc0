#pragma once

#include <functional>

/// The queue through which other threads hand work to the thread that runs the frames.
namespace engine::engine_thread {

/// May be called on any thread. Functions run at the start of a later frame, in the order of posting.
void post(std::function<void()> function);

/// Runs what is waiting; what those functions post waits for the next call.
void runPosted();
void discardPosted();

}  // namespace engine::engine_thread
