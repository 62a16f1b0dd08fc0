#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Database;

/// One prepared SQL statement. One that could not be prepared has no rows and fails to run, as a refused write would.
class Statement {
public:
    Statement(Database& database, const std::string& sql);

    /// Binds the values to the next parameters, in order.
    template <class... Values>
    Statement& bind(const Values&... values) {
        (bindNext(values), ...);
        return *this;
    }

    bool nextRow();
    /// For a statement without rows: whether it was carried out.
    bool run();

    int integer(int column) const;
    /// NULL reads as the empty text.
    std::string text(int column) const;

private:
    void bindNext(int value);
    void bindNext(const std::string& value);
    int step();

    Database& database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int boundCount_ = 0;
};

/// A connection to an SQLite file. Nothing throws: after a failure, reads find nothing and writes change nothing.
class Database {
public:
    enum class Kind {
        /// Data that ships with the game. Its first failure is logged as an asset error.
        Shipped,
        /// The player's progress: written through a write-ahead log, which is folded into the file on closing and
        /// once it has grown large, or on a disk with little room before it outgrows the file. A write that finds no
        /// room is tried once more after folding in and emptying its log and those of the other open saves. Where the
        /// disk has little room, or none for the index beside the log, the file is opened for this connection alone.
        /// Its first failure is logged as an error. A file that is damaged is abandoned on opening.
        Save,
    };

    /// The room on a disk below which a save spares it, as `Kind::Save` tells.
    static constexpr std::uintmax_t kLittleRoom = std::uintmax_t{1} << 20;
    /// What SQLite appends to a database file's name for the files that it keeps beside it.
    static constexpr std::array kJournalSuffixes{"-wal", "-shm", "-journal"};

    /// What keeps writes from reaching the file.
    enum class Failure {
        /// Found damaged, on opening or later. One found so on opening is left as it is.
        Damaged,
        /// It could not be opened for another reason, and is left as it is.
        Unopened,
        ReadOnly,
        /// The system does not let the game read or write it, by its mode or that of its folder.
        Forbidden,
        /// The disk has no room.
        Full,
        /// Any other refusal of a write, such as an error of the disk.
        Refused,
    };
    /// Told when writes begin to fail, with why, again whenever a later failure finds another cause, as when a disk
    /// that was full gives way to a file that is read-only, and when one reaches the file again, with nothing.
    using FailureObserver = std::function<void(std::optional<Failure>)>;

    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { close(); }

    /// Names what makes the contents of a save unusable, or gives nothing.
    using Check = std::function<std::optional<std::string>(Database&)>;

    /// A save that is not there is created; shipped data that is not there is a failure. A save that fails the check is
    /// abandoned before anything is written to it.
    bool open(const std::string& path, Kind kind, const Check& check = {});
    void close();
    /// Logs the reason as the first failure and closes, leaving the file and its log as they are.
    void abandon(const std::string& reason);

    /// Replaces the observer, and tells the new one at once if writes are failing.
    void observeFailures(FailureObserver observer);
    /// Why writes are failing, as the last that failed found: from the first, or a failed opening, until one reaches
    /// the file again.
    std::optional<Failure> failure() const { return failure_; }
    const std::string& path() const { return path_; }

    /// Keeps, under a name, how to write again what the file refused: a function that writes what the program holds
    /// now. Only while writes are failing (`failure`): a write that the file took, such as one that found no row to
    /// change, needs nothing more. One kept under the same name is replaced. Whatever is kept is written, in one
    /// transaction, before the next write outside a transaction and before the next transaction, and by `writePending`;
    /// it is kept until that transaction reaches the file. While nothing is kept, writing costs nothing more. Opening
    /// forgets it.
    void writeLater(const std::string& name, std::function<void()> write);
    /// Whether a write is kept for later under that name, and not being written now.
    bool keeps(const std::string& name) const { return pending_.contains(name); }
    /// Writes at once what is kept for later, as when the program leaves the screen or ends. Gives whether nothing is
    /// left to write.
    bool writePending();

    /// Deletes the journals beside a database file, which would otherwise be applied to a new file of that name.
    static void removeJournals(const std::string& path);

    template <class... Values>
    Statement prepare(const std::string& sql, const Values&... values) {
        Statement statement(*this, sql);
        statement.bind(values...);
        return statement;
    }

    int lastInsertedRowId() const;
    /// The rows that the last statement carried out inserted, changed or deleted.
    int changedRowCount() const;
    /// The transactions that have gone to the file since it was opened, a statement outside one counting as one. A
    /// commit that fails at the last moment is counted too, and one tried again for want of room counts once.
    int commitCount() const { return commitCount_; }

private:
    friend class Statement;
    friend class Transaction;

    bool connect();
    /// Whether the index beside the log can be made, which the first read needs.
    bool canShareIndex();
    void prepareForSaving(const Check& check);
    /// Whether the statement would write inside a transaction that has already failed.
    bool isRefused(sqlite3_stmt* statement) const;
    bool isIntact();
    /// Counts a statement that failed, and takes SQLite's reason for it, unless the open transaction has failed
    /// already: what fails after that, such as a query of a table that it could not make, follows from its first
    /// failure.
    void countFailure();
    /// Keeps a write of the open transaction, to write it again should the whole have to be.
    void noteWrite(sqlite3_stmt* statement);
    /// After a step that the disk had no room for: folds the log into the file, empties it and takes the step again,
    /// after the writes that the open transaction had made before it. Gives the step's result.
    int stepAgainWithRoom(sqlite3_stmt* statement);
    /// Folds the log into the file and empties it, and folds it in sooner from then on. Whether it was emptied.
    bool emptyLog();
    /// With SQLite's own reason.
    void reportFailure();
    void reportFailure(const std::string& reason);
    /// Takes the final answer to a write: a statement outside a transaction, or the commit of a whole one.
    void answer(bool isWritten);
    void setFailure(std::optional<Failure> failure);

    sqlite3* connection_ = nullptr;
    std::string path_;
    Kind kind_ = Kind::Shipped;
    bool hasReportedFailure_ = false;
    /// Every statement that failed, reported or not, so that a transaction can tell whether all of it was written.
    int failureCount_ = 0;
    /// While a transaction is open, the failures before it began. After a failure inside, SQLite may already have
    /// rolled the transaction back, and a later write would then be carried out on its own: writes are refused instead.
    std::optional<int> failuresBeforeTransaction_;
    /// The writes of the open transaction so far, as SQL with their values in place, unless one could not be kept.
    std::optional<std::vector<std::string>> writesInTransaction_;
    int commitCount_ = 0;
    bool isSteppingAgain_ = false;
    /// The pages that the log may hold before it is folded in, where the disk has little room.
    int smallestLog_ = 0;
    std::optional<Failure> failure_;
    /// Why the last statement that failed did, since the opening or the start of the transaction.
    std::optional<Failure> lastFailure_;
    /// SQLite's count of changed rows at the last answer: a write that changed none has not shown the file to take one.
    int changesAnswered_ = 0;
    FailureObserver failureObserver_;
    std::map<std::string, std::function<void()>> pending_;
    bool isWritingPending_ = false;
};

/// The writes of one action of the player, which reach the file all together or not at all. It begins when it is
/// made; what has not been committed when it goes is rolled back. One made while another is open joins that one,
/// which then commits only if all that joined it succeeded. One given up after an error of SQLite's is a refused write.
/// No transaction should outlive the frame it began in.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// Whether every statement since the start succeeded and, for the outermost one, the whole reached the file.
    /// After a failure, all of it is rolled back. Commits once; later calls give the same answer.
    bool commit();
    /// Whether a statement since the start failed, so that it cannot commit.
    bool hasFailed() const;

private:
    void rollBack();
    void finish();

    Database& database_;
    bool isOutermost_ = false;
    int failuresBefore_ = 0;
    bool isFinished_ = false;
    bool isCommitted_ = false;
};

}  // namespace engine
