#pragma once

#include "host/launcher.h"

namespace host {

/// Plays in the window, in real time, until it is closed or the game ends. The mouse is the finger, Escape is the
/// back key, and a minimised window is in the background.
void runInWindow(Launcher& launcher);

}  // namespace host
