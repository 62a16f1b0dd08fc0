#pragma once

#include <memory>
#include <string>
#include <vector>

namespace test {

/// Stands between SQLite and the disk for some database files and their journals, and troubles their writes and syncs
/// as the test asks. It serves every connection of the process, so it is made before the game opens the files. Several
/// may stand at once, each for files of its own; outside the trouble that it is asked for, every call goes straight
/// through.
class FaultyDisk {
public:
    explicit FaultyDisk(const std::string& database) : FaultyDisk(std::vector{database}) {}
    /// Writes and syncs are counted, refused and copied across all of them, in the order in which they come.
    explicit FaultyDisk(const std::vector<std::string>& databases);
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();

    /// Counting from the last `mend`, the Nth write or sync and every one after it fail with `code` (such as
    /// SQLITE_FULL), as on a disk that has filled up, until the next `mend`. 0 lets them all through. A `systemError`
    /// is what the system then gives as its reason (such as EACCES, with SQLITE_IOERR_WRITE).
    void failFrom(int count, int code, int systemError = 0);
    /// Counting from the last `mend`, the Nth write or sync alone fails with `code`, as on a disk that was full for the
    /// moment.
    void failOnly(int count, int code);
    /// From now until `mend`, copies the files with their logs or journals before each write, as a kill at that moment
    /// would leave them. Each copy is in a folder of its own, under the file names of the originals.
    void copyBeforeEachWrite();
    /// From now until `mend`, the index beside the log cannot be made or mapped: SQLite's calls for it fail with `code`
    /// (such as SQLITE_IOERR_SHMSIZE), as on a disk that refuses it however much room it has.
    void refuseIndex(int code);
    /// Lets everything through again, and gives the number of writes and syncs since the trouble began.
    int mend();

    /// Since the last `failFrom`.
    bool hasFailed() const;
    /// The copies of the first file made since the last `copyBeforeEachWrite`, oldest first, each with its log or
    /// journal and the copies of the other files beside it.
    const std::vector<std::string>& copies() const;

    /// What was asked for and what came of it, which the layer below SQLite reads.
    struct Trouble;

private:
    std::unique_ptr<Trouble> trouble_;
};

}  // namespace test
