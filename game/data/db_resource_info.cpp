/*
 * Reads, writes and deletes currency rows in whichever database the caller passes. Column names
 * come from the record's visitor, so the SQL and the bound values follow the same list of fields.
 * The key is kept apart from `resid`: it remembers the row last addressed, even when no such row
 * was found.
 */
#include "data/db_resource_info.h"

#include <sstream>

namespace game {
namespace {

using columns::Key;

constexpr const char* kTable = "resources";

bool insert(DBResourceInfo& record, engine::Database& database, Key key) {
    return columns::bound(database, columns::insertSql(kTable, columns::namesOf<DBResourceInfo>(key)), record, key)
        .run();
}

}  // namespace

DBResourceInfo DBResourceInfo::create(int resourceId, engine::Database& database, bool flag) {
    DBResourceInfo record;
    record.init(resourceId, database, flag);
    return record;
}

void DBResourceInfo::init(int resourceId, engine::Database& database, bool /*flag*/) {
    // The record is reset before the row is read, so nothing from an earlier load survives when
    // the row is missing.
    engine::Statement row = database.prepare("SELECT * FROM resources WHERE resid=?", resourceId);
    *this = {0, "0", "0", "0", "0", "0", columns::Spare<5>(), resourceId};
    if (row.nextRow()) columns::read(row, *this);
}

void DBResourceInfo::insertIntoDatabase(engine::Database& database) {
    // The id is left out so that the database assigns one; a failed insert leaves the key at 0.
    key = insert(*this, database, Key::Excluded) ? database.lastInsertedRowId() : 0;
}

void DBResourceInfo::insertIntoDatabaseWithPk(engine::Database& database) {
    insert(*this, database, Key::Included);
}

bool DBResourceInfo::updateDatabase(int rowKey, engine::Database& database) {
    // Built once, since neither the table nor the columns vary between calls.
    static const std::string sql =
        columns::updateSql(kTable, columns::namesOf<DBResourceInfo>(Key::Included), "resid=?");
    key = rowKey;
    // The key is bound last because its placeholder comes after those of the columns. The row
    // count is needed too: an update that matches no row still runs without error.
    return columns::bound(database, sql, *this, Key::Included).bind(key).run() && database.changedRowCount() == 1;
}

void DBResourceInfo::deleteDatabase(int rowKey, engine::Database& database) {
    key = rowKey;
    database.prepare("DELETE FROM resources WHERE resid=?", key).run();
}

std::string DBResourceInfo::csvOfMyValues() {
    std::ostringstream values;
    // A comma goes before every field, the first included, so the leading one is cut off below.
    visitColumns([&](const char*, const auto& field) { values << ',' << field; });
    return values.str().substr(1);
}

}  // namespace game
