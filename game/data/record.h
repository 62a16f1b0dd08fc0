#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "data/columns.h"
#include "data/value_check.h"
#include "engine/base/log.h"

namespace game {

/// One row of a table, as a plain value with a field for each column. `Self` gives its fields their default values,
/// lists them in `visitColumns`, and names its table in `kTable`. Statements are prepared for each call.
template <class Self, engine::Database GameApplication::*kDatabase>
class Record {
public:
    static Self create() { return {}; }

    /// The row with that id, or the default values when there is none.
    static Self create(int id) {
        Self record;
        record.init(id);
        return record;
    }

    void init() { setDefaultValue(); }

    void init(int id) {
        static const std::string sql = "SELECT * FROM " + table() + " WHERE " + Self::idColumn() + "=?";
        engine::Statement row = database().prepare(sql, id);
        row.nextRow() ? getDataFromStatement(row) : setDefaultValue();
    }

    void getDataFromStatement(const engine::Statement& row) { columns::read(row, self()); }
    void setDefaultValue() { self() = {}; }

    /// The column by which a row is read: the key, unless `Self` says otherwise.
    static std::string idColumn() { return keyColumn(); }

protected:
    static engine::Database& database() { return application().*kDatabase; }
    static std::string table() { return Self::kTable; }
    static std::string keyColumn() { return columns::namesOf<Self>(columns::Key::Included).front(); }
    Self& self() { return static_cast<Self&>(*this); }

    /// The first whole-number column.
    int& key() {
        int* first = nullptr;
        self().visitColumns([&]<class Field>(const char*, Field& field) {
            if constexpr (std::is_same_v<Field, int>) first = first ? first : &field;
        });
        return *first;
    }

    static std::vector<Self> readAll(const std::string& conditionAndOrder = {}) {
        std::vector<Self> records;
        const std::string sql = "select " + Self::idColumn() + " from " + table() + conditionAndOrder;
        for (engine::Statement ids = database().prepare(sql); ids.nextRow();) records.push_back(create(ids.integer(0)));
        return records;
    }
};

/// A row of the player's progress. Its owner writes it right after each change.
template <class Self>
class PlayerRecord : public Record<Self, &GameApplication::playerDatabase> {
public:
    /// Adds the record as a new row and takes that row's key, or 0 when the row could not be written.
    bool insertIntoDatabase() {
        static const std::string sql = columns::insertSql(this->table(), valueColumns());
        this->key() = boundTo(sql).run() ? this->database().lastInsertedRowId() : 0;
        return this->key() != 0;
    }

    /// Whether the record has a row in the save, which an insert that failed leaves it without.
    bool hasRow() { return this->key() != 0; }
    /// The table and the key: a name for a write of the row that is kept for later (`Database::writeLater`).
    std::string rowName() { return this->table() + ' ' + std::to_string(this->key()); }

    /// Whether the record's row took the change. A record that has no row, such as one whose insert failed, has
    /// nowhere to put it.
    bool updateDatabase() {
        static const std::string sql = columns::updateSql(this->table(), valueColumns(), this->keyColumn() + "=?");
        return boundTo(sql).bind(this->key()).run() && this->database().changedRowCount() == 1;
    }

    static void deleteDatabase(int rowKey) {
        Base::database().prepare("DELETE FROM " + Base::table() + " WHERE " + Base::keyColumn() + "=?", rowKey).run();
    }

    static void deleteAllDatabase() { Base::database().prepare("DELETE FROM " + Base::table()).run(); }

private:
    using Base = Record<Self, &GameApplication::playerDatabase>;

    static std::vector<std::string> valueColumns() { return columns::namesOf<Self>(columns::Key::Excluded); }

    engine::Statement boundTo(const std::string& sql) {
        return columns::bound(this->database(), sql, this->self(), columns::Key::Excluded);
    }
};

/// A row of the game's fixed tables. Each table is read once, in the order that `Self::kListClause` gives, and its
/// records then keep their addresses for the run. A row that holds a value which the arithmetic cannot take is left
/// out, as if it were not there, and the first of them is an asset error.
template <class Self>
class CatalogueRecord : public Record<Self, &GameApplication::catalogueDatabase> {
public:
    void showInfo() const {}

    /// Names the values that feed the arithmetic. `Self` hides this when it has any.
    void checkValues(ValueCheck& /*check*/) const {}

protected:
    /// A table that gave no rows is asked again next time, but not one whose rows were all left out.
    static std::vector<Self>& all() {
        static bool hasGivenRows = false;
        if (!hasGivenRows) {
            cache() = Base::readAll(Self::kListClause);
            hasGivenRows = !cache().empty();
            std::erase_if(cache(), isUnsound);
        }
        return cache();
    }

    static bool isLoaded() { return !cache().empty(); }

    /// The first record with that value, or a copy of the default values.
    static Self copyWhere(int Self::*column, int value) {
        const Self* found = firstWhere(column, value);
        return found ? *found : Self{};
    }

    /// The first record with that value, shared with every caller, or a new one with the default values.
    static Self* sharedWhere(int Self::*column, int value) {
        static std::deque<Self> standIns;
        Self* found = firstWhere(column, value);
        return found ? found : &standIns.emplace_back();
    }

private:
    using Base = Record<Self, &GameApplication::catalogueDatabase>;

    static bool isUnsound(Self& record) {
        ValueCheck check;
        record.checkValues(check);
        if (!check.flaw()) return false;
        engine::log::assetError(Base::database().path(), "the row " + std::to_string(record.key()) + " of " +
                                                             Base::table() + " is left out, as its " + *check.flaw());
        return true;
    }

    static std::vector<Self>& cache() {
        static std::vector<Self> records;
        return records;
    }

    static Self* firstWhere(int Self::*column, int value) {
        std::vector<Self>& records = all();
        const auto found = std::ranges::find(records, value, column);
        return found == records.end() ? nullptr : &*found;
    }
};

}  // namespace game
