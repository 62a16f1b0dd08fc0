#pragma once

#include "data/record.h"

namespace game {

/// A business that the tycoon mode offers.
struct DBProductionUnitInfo : CatalogueRecord<DBProductionUnitInfo> {
    static constexpr const char* kTable = "productionunit_info";
    static constexpr const char* kListClause = " ORDER BY product_id ASC";

    int product_id = 0;
    int unit_id = 0;
    int store_id = 0;
    std::string unit_name = "0";
    std::string text4 = "0";
    std::string base_income = "0";
    /// Seconds of one cycle.
    int production_time = 0;
    std::string buy_price = "0";
    int manager_image = 0;
    int int9 = 0;
    /// Growth of the income per level, in percent of the base income.
    int income_percent = 0;
    /// The price of level 2.
    std::string upgrade_price = "0";
    /// Growth of that price per level, compounded.
    int upgrade_percent = 0;
    std::string manager_price = "0";
    columns::Spare<9> spare;

    /// Not a column: whether the tycoon mode has multiplied the four amounts of this record yet.
    bool isScaled = false;

    void visitColumns(auto&& column) {
        column("product_id", product_id);
        column("unit_id", unit_id);
        column("store_id", store_id);
        column("unit_name", unit_name);
        column("text4", text4);
        column("base_income", base_income);
        column("production_time", production_time);
        column("buy_price", buy_price);
        column("manager_image", manager_image);
        column("int9", int9);
        column("income_percent", income_percent);
        column("upgrade_price", upgrade_price);
        column("upgrade_percent", upgrade_percent);
        column("manager_price", manager_price);
        spare.visitColumns(column);
    }

    void checkValues(ValueCheck& check) const {
        for (const auto& [column, amount] : {std::pair{"base_income", &base_income},
                                             {"buy_price", &buy_price},
                                             {"upgrade_price", &upgrade_price},
                                             {"manager_price", &manager_price}}) {
            check.amount(column, *amount);
        }
        check.atLeast("production_time", production_time, 0);
        check.atLeast("income_percent", income_percent, 0);
        check.atLeast("upgrade_percent", upgrade_percent, 0);
    }

    static const std::vector<DBProductionUnitInfo>& getAllProductionUnitInfo();
    /// Shared with every caller. An unknown id gives a record of default values.
    static DBProductionUnitInfo* getProductionUnitInfoById(int unitId);
};

}  // namespace game
