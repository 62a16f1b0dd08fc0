#pragma once

#include <optional>
#include <string>

#include "app/store_panel.h"

namespace game {

/// The pop-up that celebrates a level-up. It only shows the reward, which the caller has paid, and only OK closes it.
class DailyBonusRewardPanel : public Creatable<DailyBonusRewardPanel, StorePanel> {
public:
    /// `type` is a resource id, or `ResourceClaimAnimation::kStar`; `text` is the amount as it is to be shown.
    bool init(int type, const std::string& text);

private:
    void loadCommonView();
    void loadOkButton();
    void loadOthers();
    /// The point that many design units above the middle of the panel.
    Vec2 aboveMiddle(float units) const;
    /// Where on the top bar the reward's icons fly, if anywhere.
    std::optional<Vec2> claimTarget() const;

    int rewardType_ = 0;
    std::string rewardText_;
};

}  // namespace game
