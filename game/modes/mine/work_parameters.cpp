/*
 * Puts a manager's boost on a worker's parameters, counting from the normal values so that
 * repeated boosts don't pile up.
 */
#include "modes/mine/work_parameters.h"

#include "data/custom_math.h"

namespace game {

void WorkParameters::boost(BoostType type, float factor, const WorkParameters& normal) {
    // The cast drops the fraction: a factor of 2.9 becomes "2", so a normal "100" gives "200".
    const auto boosted = [wholeFactor = std::to_string(static_cast<int>(factor))](const std::string& value) {
        return CustomMath::multiplication(value, wholeFactor);
    };
    switch (type) {
        case BoostType::Capacity:
            capacity = boosted(normal.capacity);
            break;
        case BoostType::Speed:
            speed = boosted(normal.speed);
            break;
        case BoostType::LoadAndUnload:
            loadParam = boosted(normal.loadParam);
            unloadParam = boosted(normal.unloadParam);
            break;
    }
}

}  // namespace game
