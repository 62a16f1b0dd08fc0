#pragma once

#include <optional>

/// The Java side of the host: the classes that stand in for the phone and for the outside services.
namespace host::java {

/// Lets the Java machine boot on another thread while this one does something else. Calling it is optional.
void bootInBackground();

/// Starts the Java machine and the classes, which take the configuration and bring the device settings up to date.
/// The engine's services must be running. Throws `engine::StartupError` on failure.
void start();

/// Moves the host's clock on. Callbacks that fall due have run, on the host's own thread, when this returns.
void advance(double seconds);

/// How long the stand-in video still runs, if one is showing.
std::optional<double> videoSecondsLeft();
void closeVideo();

}  // namespace host::java
