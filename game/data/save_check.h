#pragma once

#include <optional>
#include <string>

#include "engine/storage/database.h"

namespace game {

/// Far beyond what play can reach. Prices are worked out from the level, so a much higher one would hang the game.
inline constexpr int kHighestCredibleLevel = 100'000;

/// Names the first thing in the player's save that the game cannot have written and could not compute with. Playing on
/// would write nonsense over what might still be rescued.
std::optional<std::string> findDamageInSave(engine::Database& save);

}  // namespace game
