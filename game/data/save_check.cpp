#include "data/save_check.h"

#include <array>

namespace game {
namespace {

/// Text of digits with no leading zero, which the arithmetic needs. An empty amount counts as 0 in every sum. Any other
/// type is refused: a pattern never matches a blob, which would be read as whatever its bytes spell.
const std::string kIsAmount =
    "typeof(ifnull(value, '')) = 'text' AND ifnull(value, '') NOT GLOB '*[^0-9]*' AND "
    "ifnull(value, '') NOT GLOB '0?*'";
/// Every machine and business is written at level 1 or above.
const std::string kIsLevel = "value BETWEEN 1 AND " + std::to_string(kHighestBoughtLevel);
/// A level kept as text, as the coins row keeps the last paid Level Up of the aquarium, 0 before the first.
const std::string kIsTextLevel =
    kIsAmount + " AND CAST(ifnull(value, 0) AS INTEGER) <= " + std::to_string(kHighestCredibleLevel);

struct Column {
    std::string table;
    std::string name;
    /// What holds for every `value` of the column, in SQL.
    std::string rule;
};

const std::array kCheckedColumns{
    Column{"resources", "amount", kIsAmount},       Column{"resources", "c1", kIsTextLevel},
    Column{"my_productionunit", "level", kIsLevel}, Column{"my_mine", "level", kIsLevel},
    Column{"my_mine", "storage", kIsAmount},        Column{"my_elevator", "level", kIsLevel},
    Column{"my_elevator", "storage", kIsAmount},    Column{"my_storage", "level", kIsLevel},
    Column{"my_plantableobject", "level", kIsLevel}};

struct Rows {
    std::string table;
    /// In SQL: whether the rows that the game must have written are there.
    std::string rule;
};

const std::array kWrittenRows{
    // The shipped save holds the three currencies.
    Rows{"resources", "(SELECT count(DISTINCT resid) FROM resources WHERE resid IN (1, 2, 3)) = 3"},
    // The mine writes its lift and its storage on opening, before a shaft can be bought.
    Rows{"my_elevator", "NOT EXISTS (SELECT 1 FROM my_mine) OR EXISTS (SELECT 1 FROM my_elevator)"},
    Rows{"my_storage", "NOT EXISTS (SELECT 1 FROM my_mine) OR EXISTS (SELECT 1 FROM my_storage)"}};

/// Whether the query finds nothing: a query runs to its end at once only then, and one that the file cannot answer
/// does not run.
bool findsNothing(engine::Database& save, const std::string& query) {
    return save.prepare(query).run();
}

bool isSound(engine::Database& save, const Column& column) {
    // From a query of its own, so that no column of the file's can stand for the value.
    const std::string values = "SELECT " + column.name + " AS value FROM " + column.table;
    return findsNothing(save, "SELECT 1 FROM (" + values + ") WHERE (" + column.rule + ") IS NOT TRUE");
}

}  // namespace

std::optional<std::string> findDamageInSave(engine::Database& save) {
    for (const Rows& rows : kWrittenRows) {
        if (!findsNothing(save, "SELECT 1 WHERE (" + rows.rule + ") IS NOT TRUE")) return rows.table + " lacks a row";
    }
    for (const Column& column : kCheckedColumns) {
        if (!isSound(save, column)) return column.table + '.' + column.name + " holds an impossible value";
    }
    return std::nullopt;
}

}  // namespace game
