/*
 * Makes and removes temporary folders, and gives tests short ways to read, write and query the
 * files in them.
 */
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "prosperon-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

std::string readFile(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void writeFile(const std::string& path, const std::string& contents) {
    fs::create_directories(fs::path(path).parent_path());
    // Makes a new file instead of overwriting: a handle still open on the old one keeps the old
    // contents.
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << contents;
}

std::string sql(const std::string& file, const std::string& statements) {
    // Captures nothing, so that it can serve as SQLite's C callback; the rows come in through
    // `target`. Returning 0 asks for the next row.
    const auto appendRow = [](void* target, int count, char** values, char**) {
        auto& rows = *static_cast<std::string*>(target);
        if (!rows.empty()) rows += '\n';
        for (int index = 0; index < count; ++index)
            rows.append(index ? "|" : "").append(values[index] ? values[index] : "NULL");
        return 0;
    };
    std::string rows;
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    if (sqlite3_exec(connection, statements.c_str(), appendRow, &rows, nullptr) != SQLITE_OK) {
        // Marks the test as failed but lets it go on, with the rows gathered before the error.
        ADD_FAILURE() << statements << ": " << sqlite3_errmsg(connection);
    }
    sqlite3_close(connection);
    return rows;
}

}  // namespace test
