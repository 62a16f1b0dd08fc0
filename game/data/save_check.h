#pragma once

#include <optional>
#include <string>

#include "engine/storage/database.h"

namespace game {

/// Far beyond what play can reach in a level that is won one tap at a time, as the aquarium's.
inline constexpr int kHighestCredibleLevel = 100'000;
/// The top of a level that is bought, as a business's, a machine's or a fish's: there its card stops selling levels, so
/// that play never writes one that the save's check refuses. Their prices grow by a share at every level, and outgrow
/// every income within a thousand levels or so. What a level brings is worked out one level after the other, so that a
/// much higher one would hold up the start of its mode for seconds.
inline constexpr int kHighestBoughtLevel = 5'000;

/// Names the first thing in the player's save that the game cannot have written and could not compute with. Playing on
/// would write nonsense over what might still be rescued.
std::optional<std::string> findDamageInSave(engine::Database& save);

}  // namespace game
