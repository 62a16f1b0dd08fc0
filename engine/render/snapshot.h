#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

/// On the next frame, draws `root` (which needs no scene) on a transparent canvas of `size` pixels, saves that as a
/// PNG under a name relative to the writable folder, and calls `done` with whether the file could be written.
void saveSnapshot(Ref<Node> root, Size size, const std::string& fileName, std::function<void(bool saved)> done);

}  // namespace engine
