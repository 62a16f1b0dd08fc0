#pragma once

/// The keys of the settings store that several parts of the game share.
namespace game::setting {

// Kept current by the host; the game only reads them.
inline constexpr const char* kPlayCount = "numberOfSessionPlayed";
inline constexpr const char* kFirstPlayTime = "firstTimePlayTimeStamp";
inline constexpr const char* kPlayStartTime = "sessionStartTimeStamp";
inline constexpr const char* kProfileName = "profileName";

inline constexpr const char* kUserDomainId = "userDomainIdKey";
inline constexpr const char* kAdCounter = "adCounterKey";
inline constexpr const char* kIsAdWatchCompleted = "isAdWatchCompleted";
inline constexpr const char* kWatchAdRewardAmount = "watchAdRewardAmountKey";
inline constexpr const char* kCrossPromoAdCounter = "crossPromoAdCounterKey";

}  // namespace game::setting
