#pragma once

#include <string>

namespace game {

inline constexpr int kFridayReminderId = 700006;
inline constexpr int kSaturdayReminderId = 700007;

/// What the notification with this id says, or a general invitation. The creature word still stands where the
/// application's name belongs.
std::string notificationText(int id);

}  // namespace game
