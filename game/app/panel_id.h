#pragma once

#include <array>

/// What `GameHud::loadStorePanel` can be asked for.
namespace game::panel_id {

inline constexpr int kOwnAd = 28;
inline constexpr int kVillage = 101;
inline constexpr int kMine = 102;
inline constexpr int kAquarium = 103;
inline constexpr int kTraffic = 104;
inline constexpr int kTycoon = 105;

/// Every id that opens something.
inline constexpr std::array kAll{kOwnAd, kVillage, kMine, kAquarium, kTraffic, kTycoon};

}  // namespace game::panel_id
