#pragma once

namespace game {

/// The bridge to the phone's haptic feedback.
class FeedbackHelper {
public:
    /// The type that purchases, upgrades and taps ask for.
    static constexpr int kLight = 2;

    static void giveHapticFeedback(int type);
};

}  // namespace game
