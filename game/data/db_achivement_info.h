#pragma once

#include "data/record.h"

namespace game {

/// A milestone: a level at which a business's profit or speed is multiplied. Every business has all of them.
struct DBAchivementInfo : CatalogueRecord<DBAchivementInfo> {
    static constexpr const char* kTable = "achivement_info";
    static constexpr const char* kListClause = " ORDER BY level ASC";

    int achivement_id = 0;
    int unit_id = 0;
    int level = 0;
    int target_unit_id = 0;
    int multiplier_type = 0;
    std::string multiplier_text = "0";
    int multiplier_value = 0;
    columns::Spare<9> spare;

    void visitColumns(auto&& column) {
        column("achivement_id", achivement_id);
        column("unit_id", unit_id);
        column("level", level);
        column("target_unit_id", target_unit_id);
        column("multiplier_type", multiplier_type);
        column("multiplier_text", multiplier_text);
        column("multiplier_value", multiplier_value);
        spare.visitColumns(column);
    }

    /// A profit multiplier becomes an amount, and a speed multiplier divides the time of a cycle.
    void checkValues(ValueCheck& check) const { check.atLeast("multiplier_value", multiplier_value, 1); }

    static constexpr int kProfit = 1;
    static constexpr int kSpeed = 2;

    static const std::vector<DBAchivementInfo>& getAllAchivementInfo() { return all(); }
    /// All milestones by rising level, each marked as belonging to that unit until another one asks.
    static const std::vector<DBAchivementInfo>& getAchivementInfoByProductId(int unitId);
    /// Null when no milestone has that level.
    static const DBAchivementInfo* getForQuest(int unitId, int atLevel);
    /// An unknown id gives a record of default values.
    static const DBAchivementInfo* getAchivementInfoById(int id);
};

}  // namespace game
