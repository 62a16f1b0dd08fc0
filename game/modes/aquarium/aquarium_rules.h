#pragma once

#include <string>

/// The economy of the aquarium: what fish earn and cost, and how the player's level grows.
namespace game::aquarium_rules {

/// Coins per income. A starter fish grows with its level in a straight line; a later one compounds, by a share that
/// its unlock level sets.
std::string fishIncome(const std::string& baseIncome, int unlockLevel, int level);

/// Price of the step from `level` to the next. The share that the current level sets applies to all earlier steps too.
std::string fishUpgradePrice(const std::string& buyPrice, int level);

/// The experience needed to leave `level`.
std::string experienceLimit(int level);

/// How many whole hundredths of `limit` lie strictly below `experience`, up to `highest`.
int experiencePercent(const std::string& experience, const std::string& limit, int highest);

/// The coins paid for leaving `level`.
std::string levelUpReward(int level);

}  // namespace game::aquarium_rules
