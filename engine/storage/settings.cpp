#include "engine/storage/settings.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>

#include "engine/base/numbers.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"

namespace engine::settings {
namespace {

constexpr const char* kStore = "INSERT INTO settings VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=?2";

Database database;
std::unordered_map<std::string, std::string> values;
/// Keys whose value the file has yet to take. One that it refuses is offered again with the next write.
std::set<std::string> unwritten;

void writeUnwritten() {
    for (auto key = unwritten.begin(); key != unwritten.end(); key = unwritten.erase(key)) {
        if (!database.prepare(kStore, *key, values[*key]).run()) return;
    }
}

}  // namespace

void open() {
    values.clear();
    unwritten.clear();
    const std::string path = files::writablePath() + "settings.sqlite";
    if (files::size(path) == 0) Database::removeJournals(path);
    database.open(path, Database::Kind::Save);
    database.prepare("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT)").run();
    for (Statement row = database.prepare("SELECT key, value FROM settings"); row.nextRow();) {
        values[row.text(0)] = row.text(1);
    }
}

void close() {
    writeUnwritten();
    database.close();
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
    unwritten.insert(key);
    writeUnwritten();
}

void increment(const std::string& key) {
    setInteger(key, std::min(integer(key), std::numeric_limits<int>::max() - 1) + 1);
}

}  // namespace engine::settings
