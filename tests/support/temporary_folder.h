#pragma once

#include <string>

namespace test {

/// An empty folder that is deleted, with its contents, after the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// The absolute path of a file in the folder; without a name, of the folder itself with its closing "/".
    std::string path(const std::string& name = {}) const { return path_ + name; }

private:
    std::string path_;
};

/// Empty when there is no such file.
std::string readFile(const std::string& path);
/// Creates the folders on the way.
void writeFile(const std::string& path, const std::string& contents);

/// Runs SQL on a database file through a connection of its own, and gives the rows as "a|b\nc|d".
std::string sql(const std::string& file, const std::string& statements);

}  // namespace test
