#pragma once

#include <string>

#include "engine/storage/database.h"

/// Small values that outlast the run, in `settings.sqlite` of the writable folder. Every change is written at once. If
/// the file refuses one, the values still hold for this run, and what was refused is written again as the database
/// keeps it for later (`Database::writeLater`), and on closing; so is the table of a new file that the disk had no room
/// for. A file that is damaged, or lacks a table of the settings that can be read and written by key (one that is a
/// view, say, or has a column that may not be empty), is kept as it is, and the values hold for this run alone.
namespace engine::settings {

/// Its name in the writable folder.
inline constexpr const char* kFile = "settings.sqlite";

void open();
void close();
/// The store, to watch its failures and to write what it keeps for later.
Database& database();

/// A value that is missing, or is not of the kind asked for, gives the fallback.
int integer(const std::string& key, int fallback = 0);
bool boolean(const std::string& key, bool fallback = false);
std::string text(const std::string& key, const std::string& fallback = {});

void setInteger(const std::string& key, int value);
void setBoolean(const std::string& key, bool value);
void setText(const std::string& key, const std::string& value);

/// Adds 1 to an integer, stopping at the largest one.
void increment(const std::string& key);

}  // namespace engine::settings
