/*
 * Describes a village level as a table row with two texts, and hands out the whole list by
 * reference.
 */
#pragma once

#include "data/record.h"

namespace game {

/// A level of the village.
struct DBZanUserProduct : CatalogueRecord<DBZanUserProduct> {
    static constexpr const char* kTable = "zan_user_product";
    static constexpr const char* kListClause = "";

    int zan_user_level = 0;
    std::string text1 = "0";
    std::string text2 = "0";
    columns::Spare<9> spare;

    // text1 and text2 share a type, so swapping their names would compile but exchange their
    // values.
    void visitColumns(auto&& column) {
        column("zan_user_level", zan_user_level);
        column("text1", text1);
        column("text2", text2);
        spare.visitColumns(column);
    }

    static const std::vector<DBZanUserProduct>& getAllZanUserProduct() { return all(); }
};

}  // namespace game
