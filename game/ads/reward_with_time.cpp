#include "ads/reward_with_time.h"

namespace game {

bool RewardWithTime::init(int /*type*/, int minutes) {
    if (!initWithHeading("Double Coin")) return false;
    last_ = this;
    showReward();
    showRewardMessage(minutes);
    loadButtons(createOkButton());
    announce();
    return true;
}

void RewardWithTime::showReward() {
    addPicture("glow-time.png", {});
    addPicture("extra-coin.png", {});
    addPicture("x2.png", {50, -75});
}

void RewardWithTime::showRewardMessage(int minutes) {
    const std::string period = std::to_string(minutes) + (minutes <= 1 ? " minute" : " minutes");
    addMessage("You Have Earned Double Coin\nfor " + period, 35, {0, 200});
}

Ref<MenuItem> RewardWithTime::createOkButton() {
    Ref<MenuItem> button = createButtonWithTitle(folder::kPopUp + "btn-green.png", "Ok", 35);
    button->childNamed("lblTitle")->setColor(kWhite);
    return button;
}

}  // namespace game
