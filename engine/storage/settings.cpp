#include "engine/storage/settings.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/base/numbers.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"

namespace engine::settings {
namespace {

constexpr const char* kMakeTable = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT)";
/// By name, so that a table of the settings may hold columns of its own, in any order.
constexpr const char* kStore =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=?2";
/// The making of a table that the file had no room for at opening is kept for later under the name that comes before
/// those of the settings, since their writes need the table.
constexpr const char* kTableWrite = "";

Database store;
std::unordered_map<std::string, std::string> values;

/// What keeps the game from using the table of the settings, as its schema tells: the game reads `key` and `value`, and
/// writes a row by its key, leaving the other columns to their defaults or empty.
std::optional<std::string> findUnusableTable(Database& file) {
    Statement table = file.prepare(
        "SELECT type FROM sqlite_master WHERE type IN ('table', 'view') AND name = 'settings' COLLATE NOCASE");
    if (!table.nextRow()) return "it lacks the table of the settings";
    if (table.text(0) != "table") return "its settings are a " + table.text(0) + ", not a table";
    Statement columns = file.prepare(
        "SELECT count(*) FROM pragma_table_info('settings') WHERE name COLLATE NOCASE IN ('key', 'value')");
    if (!columns.nextRow() || columns.integer(0) != 2) return "the table of the settings lacks key or value";
    // A primary key without an index of its own is the row's number, which SQLite gives.
    Statement unfilled = file.prepare(
        "SELECT name FROM pragma_table_info('settings') WHERE \"notnull\" AND dflt_value IS NULL "
        "AND name COLLATE NOCASE NOT IN ('key', 'value') "
        "AND NOT (pk AND NOT EXISTS (SELECT 1 FROM pragma_index_list('settings') WHERE origin = 'pk'))");
    if (unfilled.nextRow()) return "the table of the settings has a column that may not be empty: " + unfilled.text(0);
    Statement key = file.prepare(
        "SELECT 1 FROM pragma_index_list('settings') AS i WHERE i.\"unique\" AND NOT i.partial "
        "AND (SELECT count(*) FROM pragma_index_info(i.name)) = 1 "
        "AND (SELECT name FROM pragma_index_info(i.name)) = 'key' COLLATE NOCASE");
    if (!key.nextRow()) return "the table of the settings has no key to replace a row by";
    return std::nullopt;
}

/// What keeps the file from holding the settings: without a table that the game can use, it would be made anew over
/// them, or refuse every write. One with no table at all in no more than its first page holds nothing yet: it is new,
/// or its making was cut short after the switch to the log, which writes that page alone.
std::optional<std::string> findDamage(Database& file) {
    Statement empty =
        file.prepare("SELECT page_count <= 1 FROM pragma_page_count() WHERE NOT EXISTS (SELECT 1 FROM sqlite_master)");
    if (empty.nextRow() && empty.integer(0) == 1) return std::nullopt;
    return findUnusableTable(file);
}

bool makeTable() {
    return store.prepare(kMakeTable).run();
}

bool write(const std::string& key) {
    // Without the table, the write could not even be prepared, which would take the disk's trouble for a refused write.
    if (store.keeps(kTableWrite) && !store.writePending()) return false;
    return store.prepare(kStore, key, values[key]).run();
}

}  // namespace

void open() {
    values.clear();
    const std::string path = files::writablePath() + kFile;
    if (files::size(path) == 0) Database::removeJournals(path);
    store.open(path, Database::Kind::Save, findDamage);
    // A table that could not be made has nothing to read. Where the disk had no room for it, the first setting written
    // once there is room makes it.
    if (!makeTable()) return store.writeLater(kTableWrite, makeTable);
    for (Statement row = store.prepare("SELECT key, value FROM settings"); row.nextRow();) {
        values[row.text(0)] = row.text(1);
    }
}

void close() {
    store.writePending();
    store.close();
}

Database& database() {
    return store;
}

int integer(const std::string& key, int fallback) {
    return leadingInteger(text(key)).value_or(fallback);
}

bool boolean(const std::string& key, bool fallback) {
    const std::string value = text(key);
    return value == "true" || (value != "false" && fallback);
}

std::string text(const std::string& key, const std::string& fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void setInteger(const std::string& key, int value) {
    setText(key, std::to_string(value));
}

void setBoolean(const std::string& key, bool value) {
    setText(key, value ? "true" : "false");
}

void setText(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = values.try_emplace(key);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    // The value that the file refused is written again from the one held then, so only the key is kept.
    if (!write(key)) store.writeLater(key, [key] { write(key); });
}

void increment(const std::string& key) {
    setInteger(key, std::min(integer(key), std::numeric_limits<int>::max() - 1) + 1);
}

}  // namespace engine::settings
