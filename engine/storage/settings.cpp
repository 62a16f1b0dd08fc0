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

constexpr const char* kStore = "INSERT INTO settings VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=?2";

Database store;
std::unordered_map<std::string, std::string> values;

/// What keeps the file from holding the settings: without their table, it would be made anew over them. One with no
/// table at all in no more than its first page holds nothing yet: it is new, or its making was cut short after the
/// switch to the log, which writes that page alone.
std::optional<std::string> findDamage(Database& file) {
    Statement empty =
        file.prepare("SELECT page_count <= 1 FROM pragma_page_count() WHERE NOT EXISTS (SELECT 1 FROM sqlite_master)");
    if (empty.nextRow() && empty.integer(0) == 1) return std::nullopt;
    // A query that the file cannot answer does not run.
    if (file.prepare("SELECT key, value FROM settings LIMIT 0").run()) return std::nullopt;
    return "it lacks the table of the settings";
}

bool write(const std::string& key) {
    return store.prepare(kStore, key, values[key]).run();
}

}  // namespace

void open() {
    values.clear();
    const std::string path = files::writablePath() + kFile;
    if (files::size(path) == 0) Database::removeJournals(path);
    store.open(path, Database::Kind::Save, findDamage);
    store.prepare("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT)").run();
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
