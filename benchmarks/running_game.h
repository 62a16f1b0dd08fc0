#pragma once

#include <benchmark/benchmark.h>

#include "host/launcher.h"

namespace bench {

inline constexpr double kFrameSeconds = 1.0 / 60;

/// The game that this process has launched, on whatever save and panel its command line names.
host::Launcher& launcher();

/// Draws, and waits until the driver has really done so.
void drawFrame();

}  // namespace bench
