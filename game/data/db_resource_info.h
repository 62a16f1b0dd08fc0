#pragma once

#include <string>

#include "data/columns.h"

namespace game {

/// One of the player's currencies: a row of `resources`. Unlike the other records, it is told which database to use.
struct DBResourceInfo {
    int resid = 0;
    /// The stem of the currency's picture names.
    std::string res_name;
    std::string display_name;
    std::string amount;
    /// Limits nothing.
    std::string capacity;
    std::string bucks_value;
    /// In the coins row, the first one holds the last aquarium level whose Level Up has been paid (see `Resources`).
    columns::Spare<5> spare{""};
    /// The id last asked for, written under, or given to a new row.
    int key = 0;

    void visitColumns(auto&& column) {
        column("resid", resid);
        column("res_name", res_name);
        column("display_name", display_name);
        column("amount", amount);
        column("capacity", capacity);
        column("bucks_value", bucks_value);
        spare.visitColumns(column);
    }

    static DBResourceInfo create() { return {}; }
    /// Without such a row, the id is 0 and every text "0". The flag has no effect.
    static DBResourceInfo create(int resourceId, engine::Database& database, bool flag = false);
    void init() {}
    void init(int resourceId, engine::Database& database, bool flag = false);

    void insertIntoDatabase(engine::Database& database);
    void insertIntoDatabaseWithPk(engine::Database& database);
    /// Whether the row took the change.
    bool updateDatabase(int rowKey, engine::Database& database);
    void deleteDatabase(int rowKey, engine::Database& database);
    std::string csvOfMyValues();
};

}  // namespace game
