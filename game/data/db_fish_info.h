/*
 * Describes a fish of the catalogue: its table, the order of the list, the pairing of columns with
 * fields, and the checks on its values.
 */
#pragma once

#include "data/record.h"

namespace game {

/// A fish that the aquarium shop offers.
struct DBFishInfo : CatalogueRecord<DBFishInfo> {
    static constexpr const char* kTable = "fish_info";
    static constexpr const char* kListClause = " ORDER BY fish_order ASC";

    int fish_id = 0;
    std::string fish_name = "0";
    std::string text2 = "0";
    int int3 = 0;
    int int4 = 0;
    int int5 = 0;
    int unlock_level = 0;
    // Text rather than a number, in the digit-string form that `CustomMath` works on.
    std::string buy_price = "0";
    std::string base_income = "0";
    columns::Spare<9> spare;

    // Each name must stay beside its own field. int3, int4 and int5 share a type, so swapping two
    // of them would still compile.
    void visitColumns(auto&& column) {
        column("fish_id", fish_id);
        column("fish_name", fish_name);
        column("text2", text2);
        column("int3", int3);
        column("int4", int4);
        column("int5", int5);
        column("unlock_level", unlock_level);
        column("buy_price", buy_price);
        column("base_income", base_income);
        spare.visitColumns(column);
    }

    void checkValues(ValueCheck& check) const {
        check.amount("buy_price", buy_price);
        check.amount("base_income", base_income);
    }

    // Gives the list by reference, whereas the lookup below returns a separate record that callers
    // may change freely.
    static const std::vector<DBFishInfo>& getAllFishInfo() { return all(); }
    /// An unknown id gives the default values.
    static DBFishInfo getFishInfoById(int fishId) { return copyWhere(&DBFishInfo::fish_id, fishId); }
};

}  // namespace game
