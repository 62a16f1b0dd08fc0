#pragma once

#include "ads/reward_window.h"

namespace game {

/// Announces some minutes of double coins, over an Ok button. The caller adds it to a parent.
class RewardWithTime : public Creatable<RewardWithTime, RewardWindow> {
public:
    /// The last one built; null before the first.
    static RewardWithTime* sharedManager() { return last_; }

    /// Every type looks the same.
    bool init(int type, int minutes);

private:
    void loadBackGlow();
    void showReward(int minutes);
    void showRewardMessage(int minutes);
    void loadButtons();

    static inline Ref<RewardWithTime> last_;
};

}  // namespace game
