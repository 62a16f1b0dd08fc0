/*
 * Builds the double-coin pop-up from the steps of RewardWindow, ending with announce once all
 * parts are in place.
 */
#include "ads/reward_with_time.h"

namespace game {

bool RewardWithTime::init(int /*type*/, int minutes) {
    if (!initWithHeading("Double Coin")) return false;
    last_ = this;
    loadBackGlow();
    showReward(minutes);
    loadButtons();
    announce();
    return true;
}

void RewardWithTime::loadBackGlow() {
    addPicture("glow-time.png", {});
}

void RewardWithTime::showReward(int minutes) {
    addPicture("extra-coin.png", {});
    // Added after the coin so that it is drawn over it, to the right and below the middle.
    addPicture("x2.png", {50, -75});
    showRewardMessage(minutes);
}

void RewardWithTime::showRewardMessage(int minutes) {
    // The singular covers 1 and anything below it.
    const std::string period = std::to_string(minutes) + (minutes <= 1 ? " minute" : " minutes");
    addMessage("You Have Earned Double Coin\nfor " + period, 35, {0, 200});
}

void RewardWithTime::loadButtons() {
    const Ref<MenuItem> button = createButtonWithTitle(folder::kPopUp + "btn-green.png", "Ok", 35);
    // The label is used without a null check, so the button must have a child of this name.
    button->childNamed("lblTitle")->setColor(kWhite);
    loadCloseButton(button);
}

}  // namespace game
