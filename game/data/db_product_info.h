/*
 * Describes a creature of the village and declares the queries over its catalogue. The column
 * visitor ties the table to the fields, and the list clause fixes which rows are listed and in
 * what order. The full list is handed out by reference, while the filtered queries build new lists
 * of copies.
 */
#pragma once

#include "data/record.h"

namespace game {

/// A creature of the village. Only those of category 2 are listed.
struct DBProductInfo : CatalogueRecord<DBProductInfo> {
    static constexpr const char* kTable = "product_info";
    // The filters start from this list, so they inherit both the category limit and the rising
    // level.
    static constexpr const char* kListClause = " where categoryid=2 ORDER BY level ASC";

    int productid = 0;
    int categoryid = 0;
    std::string text2 = "0";
    int level = 0;
    int element = 0;
    int rarity = 0;
    int star = 0;
    int int7 = 0;
    int int8 = 0;
    std::string text9 = "0";
    std::string text10 = "0";
    std::string text11 = "0";
    int int12 = 0;
    std::string text13 = "0";
    columns::Spare<9> spare;

    // Pairs each column name with its field. Many neighbours share a type, so a wrong pairing
    // would compile and put values in the wrong place.
    void visitColumns(auto&& column) {
        column("productid", productid);
        column("categoryid", categoryid);
        column("text2", text2);
        column("level", level);
        column("element", element);
        column("rarity", rarity);
        column("star", star);
        column("int7", int7);
        column("int8", int8);
        column("text9", text9);
        column("text10", text10);
        column("text11", text11);
        column("int12", int12);
        column("text13", text13);
        spare.visitColumns(column);
    }

    static const std::vector<DBProductInfo>& getAllProductInfo() { return all(); }
    // Returned by value, so changing the result leaves the catalogue as it is.
    static DBProductInfo getProductInfo(int productId) { return copyWhere(&DBProductInfo::productid, productId); }

    // A highest level of 0 sets no limit.
    static std::vector<DBProductInfo> getALLProductOfLevel(int wantedLevel);
    static std::vector<DBProductInfo> getLevelALLProducts(int maxLevel);
    /// In these two, 0 also stands for any element or star.
    static std::vector<DBProductInfo> getElementaLALLProducts(int wantedElement, int maxLevel);
    static std::vector<DBProductInfo> getStarLALLProducts(int wantedStar, int maxLevel);
    // Unlike the two above, this one takes element and star literally; 0 opens only the level.
    static std::vector<DBProductInfo> getElementalWithStarALLProducts(int wantedElement, int wantedStar, int maxLevel);
    // Neither this query nor the next has a level limit.
    static std::vector<DBProductInfo> getRarityALLProducts(int wantedRarity);
    static std::vector<DBProductInfo> getStarALLProducts(int wantedStar);
};

}  // namespace game
