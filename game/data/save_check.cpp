#include "data/save_check.h"

#include <array>

namespace game {
namespace {

/// Text of digits with no leading zero, which the arithmetic needs. An empty amount counts as 0 in every sum. Any other
/// type is refused: a pattern never matches a blob, which would be read as whatever its bytes spell.
const std::string kIsAmount =
    "typeof(ifnull(value, '')) = 'text' AND ifnull(value, '') NOT GLOB '*[^0-9]*' AND "
    "ifnull(value, '') NOT GLOB '0?*'";
const std::string kIsLevel = "value BETWEEN 0 AND " + std::to_string(kHighestCredibleLevel);
/// A level kept as text, as the coins row keeps the last paid Level Up of the aquarium.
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

bool isSound(engine::Database& save, const Column& column) {
    const std::string values = "SELECT " + column.name + " AS value FROM " + column.table;
    // A query runs to its end at once only if it finds nothing.
    return save.prepare(values + " WHERE (" + column.rule + ") IS NOT TRUE").run();
}

}  // namespace

std::optional<std::string> findDamageInSave(engine::Database& save) {
    for (const Column& column : kCheckedColumns) {
        if (!isSound(save, column)) return column.table + '.' + column.name + " holds an impossible value";
    }
    return std::nullopt;
}

}  // namespace game
