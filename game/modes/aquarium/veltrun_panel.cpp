#include "modes/aquarium/veltrun_panel.h"

#include <utility>

#include "data/custom_math.h"
#include "data/resources.h"

namespace game {

bool VeltrunPanel::doIHaveEnoughCoin(const std::string& price) {
    return CustomMath::isSmaller(price, Resources::sharedManager()->amountOfResource(Resources::kCoins));
}

bool VeltrunPanel::onTouchBegan(const Touch& /*touch*/) {
    if (!std::exchange(started_, true)) myCarMove();
    return true;
}

}  // namespace game
