#pragma once

#include <span>
#include <string>

#include "data/db_achivement_info.h"

/// The numbers of the tycoon mode.
namespace game::tycoon {

/// By rising level.
using Milestones = std::span<const DBAchivementInfo>;

/// Price of the step from `level` (1 or more) to the next: `base` compounded by `percent`, truncated once.
std::string upgradePriceAt(const std::string& base, int percent, int level);

/// What one cycle pays: `base` grown by `percent` of itself for each level, times the profit multiplier and the
/// whole part of the reward multiplier.
std::string incomeAt(const std::string& base, int percent, int level, const std::string& profitMultiplier,
                     float rewardMultiplier);

/// A thousand times what a business earns in `seconds`, its rate truncated to thousandths first. A cycle counts as
/// a millisecond at least.
std::string thousandthsEarnedIn(int seconds, const std::string& income, float cycleSeconds);

/// 100 when no milestone lies ahead, even past 100.
int nextMilestoneLevel(Milestones milestones, int level);
/// 0 when none has been reached.
int currentMilestoneLevel(Milestones milestones, int level);
/// The way from the current milestone to the next, from 0 to 100; 100 when they are the same or no milestone lies
/// above the level.
float levelBarPercentage(int level, int currentMilestone, int nextMilestone);
/// "12 / 20", or only the level when no milestone lies above it.
std::string levelText(int level, int nextMilestone);
/// From 1 to 5: the product changes on passing the first, second, fourth and eighth milestone.
int productTier(Milestones milestones, int nextMilestone);

bool isFree(const std::string& price);
/// "$1.2K"
std::string moneyText(const std::string& amount);
/// The same, or "Free".
std::string priceText(const std::string& price);
/// Announces a new reward multiplier, or the end of the previous one.
std::string multiplierNotice(float multiplier, float previousMultiplier, int seconds);

}  // namespace game::tycoon
