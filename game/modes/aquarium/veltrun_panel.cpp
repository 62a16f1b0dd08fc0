/*
 * Calls `myCarMove` on the first touch alone, claims that touch and every later one, and checks
 * prices against the player's coins.
 */
#include "modes/aquarium/veltrun_panel.h"

#include <utility>

#include "data/resources.h"

namespace game {

bool VeltrunPanel::doIHaveEnoughCoin(const std::string& price) {
    return Resources::sharedManager()->hasMoreCoinsThan(price);
}

bool VeltrunPanel::onTouchBegan(const Touch& /*touch*/) {
    if (!std::exchange(started_, true)) myCarMove();
    return true;
}

}  // namespace game
