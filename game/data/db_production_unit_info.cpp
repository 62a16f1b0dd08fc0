/*
 * Gives access to the shared unit catalogue. The lookup by id goes through the list getter first,
 * so it too logs a line when the catalogue isn't loaded yet.
 */
#include "data/db_production_unit_info.h"

#include "engine/base/log.h"

namespace game {

const std::vector<DBProductionUnitInfo>& DBProductionUnitInfo::getAllProductionUnitInfo() {
    if (!isLoaded()) engine::log::print("____check");
    return all();
}

DBProductionUnitInfo* DBProductionUnitInfo::getProductionUnitInfoById(int unitId) {
    getAllProductionUnitInfo();
    return sharedWhere(&DBProductionUnitInfo::unit_id, unitId);
}

}  // namespace game
