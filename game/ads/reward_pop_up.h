#pragma once

#include <functional>
#include <string>

#include "ads/reward_window.h"

namespace game {

/// Announces coins or another gain as "+" and a value, over a Collect button. The caller adds it to a parent.
class RewardPopUp : public Creatable<RewardPopUp, RewardWindow> {
public:
    /// The last one built; null before the first.
    static RewardPopUp* sharedManager() { return last_; }

    /// Every type looks the same.
    bool init(int type, int value);
    bool init(int type, const std::string& text);

    /// Adds a button for each kind of haptic feedback, to try them on a phone.
    void loadFeedbackButtons();

private:
    bool build(const std::function<void()>& showContent);
    void loadBackGlow();
    void showReward(int value);
    void showRewardStr(const std::string& text);
    void showRewardMessage(int value);
    void showRewardMessageStr(const std::string& text);
    void loadButtons();

    static Ref<MenuItem> createFeedbackButton(int hapticType);
    static void feedbackButtonsCallBacks(Node* sender);

    static inline Ref<RewardPopUp> last_;
};

}  // namespace game
