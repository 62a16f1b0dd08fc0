/*
 * Looks up milestones in one shared list. A lookup by unit overwrites the unit ids of the whole
 * list, so results for two units can't be held side by side.
 */
#include "data/db_achivement_info.h"

namespace game {

const std::vector<DBAchivementInfo>& DBAchivementInfo::getAchivementInfoByProductId(int unitId) {
    for (DBAchivementInfo& milestone : all()) milestone.unit_id = milestone.target_unit_id = unitId;
    return all();
}

const DBAchivementInfo* DBAchivementInfo::getForQuest(int unitId, int atLevel) {
    const auto& milestones = getAchivementInfoByProductId(unitId);
    // Searched after the marking, so the milestone found already carries this unit's id.
    const auto found = std::ranges::find(milestones, atLevel, &DBAchivementInfo::level);
    return found == milestones.end() ? nullptr : &*found;
}

const DBAchivementInfo* DBAchivementInfo::getAchivementInfoById(int id) {
    return sharedWhere(&DBAchivementInfo::achivement_id, id);
}

}  // namespace game
