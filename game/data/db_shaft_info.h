/*
 * Describes a kind of shaft and declares the rules for the mine's prices and growth. The lookups
 * return copies of catalogue records, from which the speed and storage rules take their base
 * values. The price rules need no record, only numbers.
 */
#pragma once

#include "data/record.h"

namespace game {

/// A kind of shaft, and the mine's price rules.
struct DBShaftInfo : CatalogueRecord<DBShaftInfo> {
    static constexpr const char* kTable = "shaft_info";
    static constexpr const char* kListClause = " ORDER BY shaft_id ASC";

    int shaft_id = 0;
    int minetype = 0;
    std::string text2 = "0";
    std::string text3 = "0";
    int int4 = 0;
    int working_speed = 0;
    int worker_storage = 0;
    columns::Spare<9> spare;

    // Names and fields must stay paired, as working_speed and worker_storage are both integers and
    // a swap would go unnoticed by the compiler.
    void visitColumns(auto&& column) {
        column("shaft_id", shaft_id);
        column("minetype", minetype);
        column("text2", text2);
        column("text3", text3);
        column("int4", int4);
        column("working_speed", working_speed);
        column("worker_storage", worker_storage);
        spare.visitColumns(column);
    }

    // These two are the bases of the growth rules, where a negative one would grow further below
    // zero with each level.
    void checkValues(ValueCheck& check) const {
        check.atLeast("working_speed", working_speed, 0);
        check.atLeast("worker_storage", worker_storage, 0);
    }

    static const std::vector<DBShaftInfo>& getAllShaftInfo() { return all(); }
    static DBShaftInfo getShaftInfoByShaftId(int shaftId);
    static DBShaftInfo getShaftInfoByMineType(int mineType);

    /// Shafts count from 1.
    static std::string getMinePuchasePrice(int shaftNumber, int mineType);
    // Shafts, elevator and storage share one cost rule, and the mine type doesn't affect it.
    static std::string getShaftUpdateCostAtLevel(int level, int mineType);
    static std::string getElevatorUpdateCostAtLevel(int level, int mineType);
    static std::string getStorageUpdateCostAtLevel(int level, int mineType);

    // Tells whether this very level brings a step in speed, not how large the step is.
    static bool getWorkerMoveSpeedIncrementAtLevel(int level, int mineType);
    // This and the next compound per level, by 8 and 10 percent, and stop at the largest int.
    static int getWorkingSpeedAtLevel(int level, int mineType);
    static int getWorkerStorageAtLevel(int level, int mineType);
};

}  // namespace game
