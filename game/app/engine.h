#pragma once

// The parts of the engine that nearly every screen uses, under their plain names.

#include "engine/actions/actions.h"
#include "engine/app/director.h"
#include "engine/audio/audio.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/menu.h"

namespace game {

using namespace engine;

}  // namespace game
