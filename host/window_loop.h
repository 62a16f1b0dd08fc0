#pragma once

#include <string>

#include "host/launcher.h"

namespace host {

/// Plays in the window, in real time, until it is closed or the game ends. The mouse is the finger, Escape is the
/// back key, and a minimised window is in the background.
void runInWindow(Launcher& launcher);

/// Shows why the game cannot go on in a message box, for a player who started it from a desktop and has no terminal
/// to read, and returns once the box is closed. Where no display can be opened, it shows nothing.
void tellInWindow(const std::string& text);

}  // namespace host
