#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/storage/database.h"

/// What can be done with any row type that lists its columns, in table order and key first, as
///
///     void visitColumns(auto&& column) { column("name", field); ... }
namespace game::columns {

enum class Key { Included, Excluded };

/// The unused text columns c1, c2, ... at the end of every table, which are loaded and written back unchanged.
template <std::size_t kCount>
struct Spare : std::array<std::string, kCount> {
    Spare() : Spare("0") {}
    explicit Spare(const char* text) { this->fill(text); }

    void visitColumns(auto&& column) {
        static constexpr std::array kNames{"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"};
        for (std::size_t index = 0; index < kCount; ++index) column(kNames[index], (*this)[index]);
    }
};

template <class Row>
std::vector<std::string> namesOf(Key key) {
    std::vector<std::string> names;
    Row().visitColumns([&](const char* name, auto&) { names.emplace_back(name); });
    if (key == Key::Excluded) names.erase(names.begin());
    return names;
}

/// "INSERT INTO table (a,b) VALUES(?,?)"
std::string insertSql(const std::string& table, const std::vector<std::string>& names);
/// "UPDATE table SET a=?, b=? WHERE condition"
std::string updateSql(const std::string& table, const std::vector<std::string>& names, const std::string& condition);

/// Copies the statement's current row into the fields, by position.
void read(const engine::Statement& statement, auto& row) {
    int position = 0;
    row.visitColumns([&]<class Field>(const char*, Field& field) {
        if constexpr (std::is_same_v<Field, int>) {
            field = statement.integer(position++);
        } else {
            field = statement.text(position++);
        }
    });
}

/// Prepares `sql` with the fields bound to its first parameters.
engine::Statement bound(engine::Database& database, const std::string& sql, auto& row, Key key) {
    engine::Statement statement(database, sql);
    bool skips = key == Key::Excluded;
    row.visitColumns([&](const char*, const auto& field) {
        if (!skips) statement.bind(field);
        skips = false;
    });
    return statement;
}

}  // namespace game::columns
