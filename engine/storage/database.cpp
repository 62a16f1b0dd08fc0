#include "engine/storage/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Long enough to outlast another program's look at the file.
constexpr int kBusyMilliseconds = 100;
/// The pages that the log grows to before it is folded in: at most SQLite's usual number, and at least what the file
/// holds, or this for a file of very few pages.
constexpr int kMostLogPages = 1000;
constexpr int kFewestLogPages = 16;
/// Where the disk has less room than this, the index beside the log, which takes 32 KB for each file, is kept in
/// memory instead.
constexpr std::uintmax_t kLeastRoomForIndex = Database::kLittleRoom;

/// The saves that are open, which make room for each other when the disk has none.
std::vector<Database*> openSaves;

bool isIndexUnmade(int extendedError) {
    return extendedError == SQLITE_IOERR_SHMOPEN || extendedError == SQLITE_IOERR_SHMSIZE ||
           extendedError == SQLITE_IOERR_SHMMAP;
}

/// Whether the system refused the file itself to the game, rather than the disk failing.
bool isForbidden(sqlite3* connection) {
    const int code = sqlite3_errcode(connection) & 0xff;
    const int error = sqlite3_system_errno(connection);
    return (code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_IOERR) &&
           (error == EACCES || error == EPERM);
}

}  // namespace

Statement::Statement(Database& database, const std::string& sql)
    : database_(database), statement_(nullptr, sqlite3_finalize) {
    if (!database.connection_) return;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database.connection_, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        database.countFailure();
    }
    statement_.reset(prepared);
}

bool Statement::nextRow() {
    return step() == SQLITE_ROW;
}

bool Statement::run() {
    return step() == SQLITE_DONE;
}

int Statement::integer(int column) const {
    return sqlite3_column_int(statement_.get(), column);
}

std::string Statement::text(int column) const {
    const unsigned char* characters = sqlite3_column_text(statement_.get(), column);
    return characters ? reinterpret_cast<const char*>(characters) : "";
}

void Statement::bindNext(int value) {
    if (statement_) sqlite3_bind_int(statement_.get(), ++boundCount_, value);
}

void Statement::bindNext(const std::string& value) {
    if (statement_) sqlite3_bind_text(statement_.get(), ++boundCount_, value.c_str(), -1, SQLITE_TRANSIENT);
}

int Statement::step() {
    if (!statement_) {
        ++database_.failureCount_;
        // Whether it would have written cannot be known, and a file that lacks what the game names takes no writes.
        if (database_.connection_ && !database_.failuresBeforeTransaction_) database_.answer(false);
        return SQLITE_ERROR;
    }
    if (database_.isRefused(statement_.get())) {
        ++database_.failureCount_;
        return SQLITE_ERROR;
    }
    // What the file refused before goes first, so that it cannot overwrite what comes after it.
    if (!database_.pending_.empty() && !database_.failuresBeforeTransaction_ &&
        !sqlite3_stmt_readonly(statement_.get())) {
        database_.writePending();
    }
    int result = sqlite3_step(statement_.get());
    if ((result & 0xff) == SQLITE_FULL) result = database_.stepAgainWithRoom(statement_.get());
    const bool isDone = result == SQLITE_ROW || result == SQLITE_DONE;
    if (!isDone) {
        database_.countFailure();
    } else if (result == SQLITE_DONE) {
        database_.noteWrite(statement_.get());
    }
    // Inside a transaction, its commit answers for it.
    if (!database_.failuresBeforeTransaction_ && !sqlite3_stmt_readonly(statement_.get())) database_.answer(isDone);
    return result;
}

bool Database::open(const std::string& path, Kind kind, const Check& check) {
    close();
    path_ = path;
    kind_ = kind;
    hasReportedFailure_ = false;
    lastFailure_.reset();
    changesAnswered_ = 0;
    pending_.clear();
    setFailure(std::nullopt);
    // Before the first read, which looks into the journals. What else stands under their names is not SQLite's, and
    // opening a pipe there would wait for ever.
    if (kind == Kind::Save) {
        for (const char* suffix : kJournalSuffixes) {
            if (files::isRegularOrAbsent(path_ + suffix)) continue;
            lastFailure_ = Failure::Refused;
            abandon(std::filesystem::path(path_ + suffix).filename().string() + " is not a regular file");
            return false;
        }
    }
    // Other programs may read a running game's save through the index beside the log. Where the disk has little room,
    // or the index cannot be made, it is kept in memory instead, which shuts them out until closing; the game's lock on
    // its folder already keeps other copies of it from writing. Deciding by the room, rather than by whether the index
    // fits, has the stores on a nearly full disk do alike, whichever opens first.
    const bool isShortOfRoom = kind == Kind::Save && files::room(path_) < kLeastRoomForIndex;
    if (!isShortOfRoom && !connect()) return false;
    if (kind == Kind::Save && (isShortOfRoom || !canShareIndex())) {
        if (connection_) {
            sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_close_v2(std::exchange(connection_, nullptr));
        }
        // Unused from now on: what a try at the index left, now or at an earlier launch, would only take room.
        files::remove(path_ + "-shm");
        if (!connect()) return false;
        sqlite3_exec(connection_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    if (kind == Kind::Save) openSaves.push_back(this);
    commitCount_ = 0;
    if (kind == Kind::Save) prepareForSaving(check);
    if (!hasReportedFailure_) return true;
    if (!failure_) {
        setFailure(sqlite3_db_readonly(connection_, "main") == 1 ? Failure::ReadOnly
                                                                 : lastFailure_.value_or(Failure::Refused));
    }
    return false;
}

bool Database::connect() {
    // What ships with the game is never made here: an empty file under its name would pass for it at the next launch.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (kind_ == Kind::Save ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path_.c_str(), &connection_, flags, nullptr) != SQLITE_OK) {
        if (isForbidden(connection_)) lastFailure_ = Failure::Forbidden;
        abandon(sqlite3_errmsg(connection_));
        return false;
    }
    sqlite3_busy_timeout(connection_, kBusyMilliseconds);
    const auto countCommit = [](void* database) {
        auto& self = *static_cast<Database*>(database);
        if (!self.isSteppingAgain_) ++self.commitCount_;
        // Lets it go ahead.
        return 0;
    };
    sqlite3_commit_hook(connection_, countCommit, this);
    return true;
}

bool Database::canShareIndex() {
    sqlite3_exec(connection_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return !isIndexUnmade(sqlite3_extended_errcode(connection_));
}

void Database::prepareForSaving(const Check& check) {
    // Journals take the mode of their database, and would keep it read-only after the player has unlocked it.
    for (const char* suffix : kJournalSuffixes) files::allowWriting(path_ + suffix);
    // SQLite by itself would go on writing to the pages that are still sound.
    if (!isIntact()) return abandon("the file is damaged");
    // Before the switch to the log, which rewrites the header of a file in the default mode.
    if (const auto damage = check ? check(*this) : std::nullopt) {
        // The whole file was just read, so a query of the check that it could not answer lacks a table or a column.
        if (lastFailure_ == Failure::Refused) lastFailure_ = Failure::Damaged;
        return abandon(*damage);
    }
    if (sqlite3_db_readonly(connection_, "main")) return reportFailure("the file is read-only");
    prepare("PRAGMA journal_mode=WAL").nextRow();
    prepare("PRAGMA synchronous=NORMAL").run();
    // On a disk that is nearly full, a log much larger than the file would take the room that folding it in needs, and
    // the room of other files. Elsewhere it is folded in seldom, since that syncs the file.
    Statement file = prepare("SELECT page_count, page_size FROM pragma_page_count(), pragma_page_size()");
    if (!file.nextRow()) return;
    std::error_code unknown;
    const std::uintmax_t roomPages = std::filesystem::space(path_, unknown).available / std::max(file.integer(1), 1);
    smallestLog_ = std::max(file.integer(0), kFewestLogPages);
    const auto logPages = std::max<std::uintmax_t>(smallestLog_, roomPages / 4);
    sqlite3_wal_autocheckpoint(connection_, static_cast<int>(std::min<std::uintmax_t>(logPages, kMostLogPages)));
}

void Database::countFailure() {
    const bool hasTransactionFailed = failuresBeforeTransaction_ && failureCount_ != *failuresBeforeTransaction_;
    ++failureCount_;
    if (!hasTransactionFailed) reportFailure();
}

bool Database::isIntact() {
    Statement verdict = prepare("PRAGMA quick_check(1)");
    return verdict.nextRow() && verdict.text(0) == "ok";
}

void Database::abandon(const std::string& reason) {
    reportFailure(reason);
    // Damage that SQLite did not find itself has no reason of SQLite's.
    const Failure found = lastFailure_.value_or(Failure::Damaged);
    setFailure(found == Failure::Damaged || found == Failure::Forbidden ? found : Failure::Unopened);
    if (connection_) sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
}

void Database::close() {
    std::erase(openSaves, this);
    if (connection_ && kind_ == Kind::Save && !hasReportedFailure_) {
        sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    sqlite3_close_v2(std::exchange(connection_, nullptr));
}

void Database::removeJournals(const std::string& path) {
    for (const char* suffix : kJournalSuffixes) files::remove(path + suffix);
}

void Database::writeLater(const std::string& name, std::function<void()> write) {
    if (failure_) pending_.insert_or_assign(name, std::move(write));
}

bool Database::writePending() {
    if (pending_.empty() || !connection_ || isWritingPending_) return pending_.empty();
    isWritingPending_ = true;
    std::map<std::string, std::function<void()>> writes = std::exchange(pending_, {});
    Transaction together(*this);
    for (const auto& [name, write] : writes) write();
    // A write kept anew while these were made is the newer one.
    if (!together.commit()) pending_.merge(writes);
    isWritingPending_ = false;
    return pending_.empty();
}

void Database::noteWrite(sqlite3_stmt* statement) {
    if (!failuresBeforeTransaction_ || !writesInTransaction_ || sqlite3_stmt_readonly(statement)) return;
    char* const write = sqlite3_expanded_sql(statement);
    if (write) {
        writesInTransaction_->emplace_back(write);
    } else {
        writesInTransaction_.reset();
    }
    sqlite3_free(write);
}

int Database::stepAgainWithRoom(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    const bool isInTransaction = failuresBeforeTransaction_.has_value();
    // A transaction that has failed already, or whose writes were not all kept, fails as it is.
    if (kind_ != Kind::Save || isSteppingAgain_ ||
        (isInTransaction && (!writesInTransaction_ || failureCount_ != *failuresBeforeTransaction_))) {
        return SQLITE_FULL;
    }
    // What is left of the transaction goes, so that the log can be folded in and emptied.
    if (!sqlite3_get_autocommit(connection_)) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    // The other saves on the disk empty their logs too, unless they are in the middle of a transaction.
    for (Database* save : openSaves) {
        if (save == this || !save->connection_ || !sqlite3_get_autocommit(save->connection_)) continue;
        save->emptyLog();
    }
    if (!emptyLog()) return SQLITE_FULL;
    // The same writes on the same rows come to the same end, so the transaction is written whole or not at all.
    isSteppingAgain_ = true;
    const auto run = [this](const std::string& sql) {
        return sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    const bool isRedone =
        !isInTransaction || (run("BEGIN IMMEDIATE") && std::ranges::all_of(*writesInTransaction_, run));
    const int result = isRedone ? sqlite3_step(statement) : SQLITE_FULL;
    isSteppingAgain_ = false;
    return result;
}

bool Database::emptyLog() {
    if (sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    // The room has gone since opening.
    sqlite3_wal_autocheckpoint(connection_, std::max(smallestLog_, kFewestLogPages));
    return true;
}

bool Database::isRefused(sqlite3_stmt* statement) const {
    return failuresBeforeTransaction_ && failureCount_ != *failuresBeforeTransaction_ &&
           !sqlite3_stmt_readonly(statement);
}

int Database::lastInsertedRowId() const {
    return connection_ ? static_cast<int>(sqlite3_last_insert_rowid(connection_)) : 0;
}

int Database::changedRowCount() const {
    return connection_ ? sqlite3_changes(connection_) : 0;
}

void Database::observeFailures(FailureObserver observer) {
    failureObserver_ = std::move(observer);
    if (failure_ && failureObserver_) failureObserver_(failure_);
}

void Database::answer(bool isWritten) {
    const int changes = sqlite3_total_changes(connection_);
    const bool hasChanged = std::exchange(changesAnswered_, changes) != changes;
    if (isWritten) {
        if (hasChanged) setFailure(std::nullopt);
        return;
    }
    // A transaction that failed without an error of SQLite's was given up by the game, which is no news of the file.
    if (lastFailure_) setFailure(lastFailure_);
}

void Database::setFailure(std::optional<Failure> failure) {
    // A new cause is news too: one that the file keeps is put right in another way than a disk without room.
    if (std::exchange(failure_, failure) == failure) return;
    if (failureObserver_) failureObserver_(failure);
}

void Database::reportFailure() {
    switch (sqlite3_errcode(connection_) & 0xff) {
        case SQLITE_FULL:
            lastFailure_ = Failure::Full;
            break;
        case SQLITE_READONLY:
            lastFailure_ = Failure::ReadOnly;
            break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            lastFailure_ = Failure::Damaged;
            break;
        default:
            lastFailure_ = isForbidden(connection_) ? Failure::Forbidden : Failure::Refused;
    }
    reportFailure(sqlite3_errmsg(connection_));
}

void Database::reportFailure(const std::string& reason) {
    if (std::exchange(hasReportedFailure_, true)) return;
    if (kind_ == Kind::Save) {
        log::error("progress cannot be saved in " + path_ + ": " + reason);
    } else {
        log::assetError(path_, reason);
    }
}

Transaction::Transaction(Database& database) : database_(database) {
    const bool isFirst = database.connection_ && sqlite3_get_autocommit(database.connection_);
    // What the file refused before goes first, in a transaction of its own whose failure is not this one's.
    if (isFirst) database.writePending();
    failuresBefore_ = database.failureCount_;
    if (!isFirst) return;
    isOutermost_ = true;
    database.lastFailure_.reset();
    // From here on its commit answers for it, from the start.
    database.failuresBeforeTransaction_ = failuresBefore_;
    // Taking the write lock at once means that no statement inside can fail for want of it.
    database.prepare("BEGIN IMMEDIATE").run();
    database.writesInTransaction_.emplace();
}

Transaction::~Transaction() {
    if (isFinished_) return;
    // Left without a commit: the action did not finish, so none of it may stay. A caller gives up on seeing a write
    // fail, and an error of SQLite's in it is news of the file.
    if (isOutermost_) {
        rollBack();
        if (hasFailed()) database_.answer(false);
    } else {
        ++database_.failureCount_;
    }
}

bool Transaction::commit() {
    if (std::exchange(isFinished_, true)) return isCommitted_;
    isCommitted_ = database_.connection_ && database_.failureCount_ == failuresBefore_;
    if (!isOutermost_) {
        // An inner one tells the outer one through the count.
        if (!isCommitted_) ++database_.failureCount_;
        return isCommitted_;
    }
    if (isCommitted_) isCommitted_ = database_.prepare("COMMIT").run();
    database_.answer(isCommitted_);
    if (!isCommitted_) rollBack();
    finish();
    return isCommitted_;
}

bool Transaction::hasFailed() const {
    return database_.failureCount_ != failuresBefore_;
}

void Transaction::rollBack() {
    isFinished_ = true;
    // SQLite itself rolls back after some failures, such as a full disk; then there is nothing left to undo.
    if (database_.connection_ && !sqlite3_get_autocommit(database_.connection_)) {
        sqlite3_exec(database_.connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    finish();
}

void Transaction::finish() {
    database_.failuresBeforeTransaction_.reset();
    database_.writesInTransaction_.reset();
}

}  // namespace engine
