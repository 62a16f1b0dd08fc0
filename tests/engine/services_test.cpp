/*
 * Checks the engine's services from outside: sound, settings, saves in SQLite, files, property
 * lists, zip archives and transfers over HTTP. Many tests bring about a real fault, with a damaged
 * file, a trigger, a failing or full disk or a server that never ends its answer, and then compare
 * what the call returns, what was reported through `errors` and what is left on the disk. Files
 * are read back with sql() or readFile(), past the object under test, so that values held in
 * memory cannot pass for written ones. The settings are already open when a test begins, so a test
 * closes them before it swaps their file.
 */
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/net/http.h"
#include "engine/net/transfer_queue.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "engine/storage/property_list.h"
#include "engine/storage/settings.h"
#include "engine/storage/zip_reader.h"
#include "tests/engine/engine_test.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/loopback_server.h"
#include "tests/support/small_disk.h"
#include "tests/support/zip_archive.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using audio::Playback;
using testing::MatchesRegex;

// The order of a directory iterator is unspecified, so callers compare the result with a single
// name, with none, or with a matcher that holds for each name.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

class EngineAudio : public EngineTest {
protected:
    EngineAudio() { borrowAsset("Sound/auto-reward-collect.mp3", "sound.mp3"); }
};

// Suspension has to be a layer over the game's own pauses. If it simply paused and resumed
// everything, the effect that the game had paused would start to play when the suspension ends.
TEST_F(EngineAudio, TheBackgroundHoldsAllSoundAndKeepsWhatTheGamePausedPaused) {
    audio::playMusic("sound.mp3");
    const auto running = audio::playEffect("sound.mp3", true);
    const auto paused = audio::playEffect("sound.mp3", true);
    // Asks anew at each call, in the order music, running, paused, so that the expectations below
    // read as one row of states.
    const auto states = [&] {
        return std::vector{audio::musicPlayback(), audio::effectPlayback(running), audio::effectPlayback(paused)};
    };
    using enum Playback;
    audio::pauseEffect(paused);
    audio::setSuspended(true);
    EXPECT_THAT(states(), ElementsAre(Paused, Paused, Paused));
    audio::setSuspended(false);
    EXPECT_THAT(states(), ElementsAre(Playing, Playing, Paused));

    audio::pauseMusic();
    audio::stopEffect(running);
    audio::resumeEffect(paused);
    const auto successor = audio::playEffect("sound.mp3", true);
    // This id was stopped already, and its channel may by now belong to `successor`. Stopping it
    // again must do nothing.
    audio::stopEffect(running);
    EXPECT_THAT(states(), ElementsAre(Paused, Stopped, Playing));
    EXPECT_EQ(audio::effectPlayback(successor), Playing) << "an old id must not reach its channel's next effect";
}

TEST_F(EngineAudio, ABurstOfShortEffectsCutsNoLoopOffAndKeepsNoneFromStarting) {
    const auto first = audio::playEffect("sound.mp3", true);
    // Pausing each short effect at once keeps it from ending by itself, so the 40 of them pile up
    // and compete for channels with the loops. The first loop must survive them, and the two later
    // ones must still find a place.
    for (int count = 0; count < 40; ++count) audio::pauseEffect(audio::playEffect("sound.mp3"));
    const auto second = audio::playEffect("sound.mp3", true);
    const auto third = audio::playEffect("sound.mp3", true);
    for (const auto loop : {first, second, third}) EXPECT_EQ(audio::effectPlayback(loop), Playback::Playing) << loop;
}

TEST_F(EngineAudio, BadFilesAndAMissingDeviceGiveSilence) {
    for (const std::string file : {"bad-effect.mp3", "bad-music.mp3"}) writeAsset(file, "not a sound");
    for (const std::string file : {"no-effect.mp3", "bad-effect.mp3", "no-music.mp3", "bad-music.mp3"}) {
        // Two attempts with each file, but the pattern below has room for one line: a bad sound is
        // reported the first time and not again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // stopEffect gets whatever playEffect returned for a sound that could not be loaded,
            // and has to put up with it.
            file.ends_with("music.mp3") ? audio::playMusic(file) : audio::stopEffect(audio::playEffect(file));
        }
        EXPECT_THAT(errors.take(), MatchesRegex("asset error: " + file + ": [^\n]+\n"));
    }
    EXPECT_EQ(audio::musicPlayback(), Playback::Stopped);

    audio::close();
    // SDL reads this variable when the audio is opened, so it has to be set between close and
    // open. The calls after that must do no harm without a device, and an effect that cannot start
    // has the id 0.
    setenv("SDL_AUDIODRIVER", "none", true);
    audio::open();
    audio::playMusic("sound.mp3");
    audio::pauseMusic();
    audio::setSuspended(true);
    EXPECT_EQ(audio::playEffect("sound.mp3"), 0u);
}

class EngineStorage : public EngineTest {
protected:
    // Lies in the folder that the director was given as writable; the base class is built first,
    // so `writable` is ready here.
    const std::string settingsFile = writable.path("settings.sqlite");
    // A folder that the services are not told about, so its contents are what a test and the calls
    // under test have put there.
    TemporaryFolder target;
};

TEST_F(EngineStorage, SettingsAreWrittenThroughAndReadBack) {
    settings::setInteger("count", 1);
    settings::setInteger("count", -12);
    settings::setBoolean("flag", true);
    // The quotes in the key and the value would end a string in SQL that was pasted together. They
    // must come back as plain text.
    settings::setText("it's", "a'); DROP TABLE settings; --");
    settings::setInteger("most", std::numeric_limits<int>::max());
    // The value is at the top of an int already. It has to stay at 2147483647, as one more would
    // overflow.
    settings::increment("most");
    // Read while the settings are still open, so each write must have reached the file by itself.
    // The second write of "count" has replaced the first: there is one row for it.
    EXPECT_EQ(sql(settingsFile, "SELECT * FROM settings ORDER BY key"),
              "count|-12\nflag|true\nit's|a'); DROP TABLE settings; --\nmost|2147483647");

    settings::close();
    // Rows that the settings would not write themselves: a number too large for an int, and no
    // value at all.
    sql(settingsFile, "INSERT INTO settings VALUES('huge', '99999999999'), ('null', NULL)");
    settings::open();
    EXPECT_EQ(settings::integer("count", 7), -12);
    EXPECT_TRUE(settings::boolean("flag"));
    // A key that is missing, text that is no number, 99999999999 and NULL must all give the
    // caller's fallback, not 0 or a cut-off number.
    for (const char* unusable : {"missing", "it's", "huge", "null"}) {
        EXPECT_EQ(settings::integer(unusable, 7), 7) << unusable;
        EXPECT_TRUE(settings::boolean(unusable, true)) << unusable;
    }
}

TEST_F(EngineStorage, ADamagedSettingsFileIsReportedOnceAndLeftAlone) {
    settings::close();
    // Nothing but the letter x, so the file lacks even the header of an SQLite database.
    const std::string damaged(5000, 'x');
    writeFile(settingsFile, damaged);
    settings::open();
    settings::setInteger("count", 3);
    // The value is served from memory, as the file is not written. A damaged file costs the player
    // what was stored, but the run goes on.
    EXPECT_EQ(settings::integer("count"), 3);
    settings::close();
    // MatchesRegex has to match the whole text, and the pattern allows one line break at its end.
    // Opening, writing and closing may thus report the damage once between them.
    EXPECT_THAT(errors.take(), MatchesRegex("error: [^\n]*settings.sqlite[^\n]*\n"));
    EXPECT_EQ(readFile(settingsFile), damaged);
}

TEST_F(EngineStorage, SettingsWithoutTheirTableAreKeptUnlessTheFileHoldsNothingYet) {
    settings::close();
    // The first page alone, which the switch to the log writes before the table is made.
    std::filesystem::remove(settingsFile);
    sql(settingsFile, "PRAGMA journal_mode=WAL");
    // One page of SQLite's default size: a valid database without any table. The settings must
    // take it for a new file and make their table in it, not call it damaged.
    ASSERT_EQ(std::filesystem::file_size(settingsFile), 4096u);
    settings::open();
    settings::setInteger("count", 3);
    settings::close();
    EXPECT_EQ(sql(settingsFile, "SELECT * FROM settings"), "count|3");

    // Now the table is gone from a file that has been in use. It lacks the table just as the one
    // above did, but it must count as damaged and stay byte for byte as it is.
    sql(settingsFile, "DROP TABLE settings");
    const std::string kept = readFile(settingsFile);
    settings::open();
    settings::setInteger("count", 4);
    EXPECT_EQ(settings::integer("count"), 4);
    settings::close();
    EXPECT_THAT(errors.take(), MatchesRegex("error: [^\n]*settings.sqlite: it lacks the table of the settings\n"));
    // Compared inside EXPECT_TRUE, so that a difference does not print two whole database files.
    EXPECT_TRUE(readFile(settingsFile) == kept);
}

// The game reads `key` and `value`, and writes a row by its key without touching the rest of it. A table that lets it
// do so is its own, whatever else it holds; any other is kept as it is, as damaged settings are.
TEST_F(EngineStorage, SettingsAreKeptUnlessTheGameCanReadTheirTableAndWriteItByKey) {
    struct Case {
        const char* table;
        /// For a table that the game can use, a row of its own with what else the table keeps beside it; none for one
        /// that it cannot.
        const char* row;
        /// The row once the game has set `count` to 3, or why the file is kept.
        const char* outcome;
    };
    // The first three tables can be used: columns in another order do no harm, nor do further
    // columns that may stay out of an insert, and SQLite ignores case in names. The others each
    // lack something. With a key over both columns, a row with the same key and a new value would
    // not clash with the old one and would be added beside it; an INTEGER PRIMARY KEY cannot hold
    // a text such as 'count'.
    for (const auto& [table, row, outcome] : {
             Case{"CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT)", "'count', '1'", "count|3"},
             {"CREATE TABLE settings(value TEXT, key TEXT PRIMARY KEY) WITHOUT ROWID", "'1', 'count'", "3|count"},
             {"CREATE TABLE Settings(id INTEGER PRIMARY KEY NOT NULL, Key TEXT NOT NULL UNIQUE, Value TEXT, "
              "note TEXT NOT NULL DEFAULT '')",
              "1, 'count', '1', 'kept'", "1|count|3|kept"},
             {"CREATE TABLE rows(key TEXT PRIMARY KEY, value TEXT); CREATE VIEW settings AS SELECT * FROM rows",
              nullptr, "its settings are a view, not a table"},
             {"CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT, note TEXT NOT NULL)", nullptr,
              "the table of the settings has a column that may not be empty: note"},
             {"CREATE TABLE settings(key TEXT, value TEXT)", nullptr,
              "the table of the settings has no key to replace a row by"},
             {"CREATE TABLE settings(key TEXT, value TEXT, PRIMARY KEY(key, value))", nullptr,
              "the table of the settings has no key to replace a row by"},
             {"CREATE TABLE settings(key INTEGER PRIMARY KEY, value TEXT)", nullptr,
              "the table of the settings has no key to replace a row by"},
             {"CREATE TABLE settings(key TEXT PRIMARY KEY, amount TEXT)", nullptr,
              "the table of the settings lacks key or value"},
         }) {
        SCOPED_TRACE(table);
        settings::close();
        std::filesystem::remove(settingsFile);
        sql(settingsFile, table);
        if (row) sql(settingsFile, std::string("INSERT INTO settings VALUES(") + row + ")");
        const std::string kept = readFile(settingsFile);
        settings::open();
        // A usable table gives the 1 stored in its row; for a kept file the fallback of 7 shows
        // that nothing was read from it.
        EXPECT_EQ(settings::integer("count", 7), row ? 1 : 7);
        settings::setInteger("count", 3);
        // Holds in both cases: where the file is refused, the new value lives in memory until the
        // settings are closed.
        EXPECT_EQ(settings::integer("count"), 3);
        EXPECT_EQ(settings::database().failure(), row ? std::nullopt : std::optional(Database::Failure::Damaged));
        settings::close();
        if (row) {
            EXPECT_EQ(errors.take(), "");
            EXPECT_EQ(sql(settingsFile, "SELECT * FROM settings"), outcome);
        } else {
            // The outcome becomes part of a pattern here, so a reason with characters that mean
            // something in a regular expression would have to be escaped.
            EXPECT_THAT(errors.take(), MatchesRegex("error: [^\n]*settings.sqlite: " + std::string(outcome) + "\n"));
            EXPECT_TRUE(readFile(settingsFile) == kept);
        }
    }
}

TEST_F(EngineStorage, ASettingThatCouldNotBeWrittenGoesWithTheNextWrite) {
    // The trigger makes inserts fail while the file itself stays sound and readable, so the
    // refusal can be lifted later by dropping it.
    sql(settingsFile, "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    // Two of them refused in one spell, each kept to be written again.
    settings::setInteger("level", 5);
    settings::setInteger("stars", 2);
    EXPECT_THAT(errors.take(), HasSubstr("disk full"));
    sql(settingsFile, "DROP TRIGGER refuse");
    // One write of a third setting has to carry the two refused ones with it; nothing sets "level"
    // or "stars" again.
    settings::setInteger("coins", 7);
    EXPECT_EQ(sql(settingsFile, "SELECT * FROM settings ORDER BY key"), "coins|7\nlevel|5\nstars|2");
}

TEST_F(EngineStorage, ATransactionWritesAllOfItsStatementsOrNone) {
    const std::string file = target.path("save.sqlite");
    Database save;
    ASSERT_TRUE(save.open(file, Database::Kind::Save));
    save.prepare("CREATE TABLE rows(name TEXT)").run();
    const auto write = [&](const std::string& name) { return save.prepare("INSERT INTO rows VALUES(?)", name).run(); };
    // Reads the file apart from `save`, so it sees committed rows only. group_concat gives NULL
    // for no rows, which ifnull turns into an empty text.
    const auto names = [&] { return sql(file, "SELECT ifnull(group_concat(name), '') FROM rows"); };

    {
        Transaction purchase(save);
        write("paid");
        write("bought");
        EXPECT_EQ(names(), "") << "nothing is seen before the commit";
        EXPECT_TRUE(purchase.commit());
        // A second commit has nothing left to write and repeats the answer of the first.
        EXPECT_TRUE(purchase.commit());
    }
    EXPECT_EQ(names(), "paid,bought");

    {
        // The scope ends without a commit, which rolls the row back; "kept only in memory" must
        // not turn up in the names below.
        Transaction abandoned(save);
        write("kept only in memory");
    }
    {
        Transaction outer(save);
        write("outer");
        {
            Transaction inner(save);
            write("inner");
            // A statement that cannot even be prepared spoils the transaction around it. The two
            // good rows before it are dropped too, since the outer commit fails along with the
            // inner one.
            save.prepare("INSERT INTO missing VALUES(1)").run();
            EXPECT_FALSE(inner.commit());
        }
        EXPECT_FALSE(outer.commit()) << "a failure inside fails the whole";
    }
    {
        Transaction outer(save);
        write("outer");
        {
            // The inner transaction ends without a commit while the outer one is still open, so
            // the outer one must remember that when its own commit comes.
            Transaction inner(save);
            write("left without a commit");
        }
        EXPECT_FALSE(outer.commit()) << "an inner one that was given up fails the whole";
    }
    {
        Transaction outer(save);
        write("after");
        Transaction inner(save);
        write("nested");
        // The inner commit only agrees to the writes; they are kept or lost with the outer
        // transaction, which has to be committed after it.
        EXPECT_TRUE(inner.commit());
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(names(), "paid,bought,after,nested");
    EXPECT_THAT(errors.take(), HasSubstr("no such table: missing"));

    // RAISE(FAIL) stops the one statement but leaves the earlier changes of the transaction in
    // place. It is therefore up to commit to notice the failure and take "paid again" back.
    sql(file,
        "CREATE TRIGGER refuse BEFORE INSERT ON rows WHEN new.name = 'refused' "
        "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    {
        Transaction purchase(save);
        write("paid again");
        write("refused");
        EXPECT_FALSE(purchase.commit());
    }
    EXPECT_EQ(names(), "paid,bought,after,nested");

    // Like a full disk, this rolls the whole transaction back at once; what follows must not be written on its own.
    sql(file,
        "CREATE TRIGGER undo BEFORE INSERT ON rows WHEN new.name = 'undone' "
        "BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END");
    {
        Transaction purchase(save);
        write("undone");
        // SQLite has left the transaction by now, so a plain insert would be committed on its own:
        // goods without their payment. The write has to be refused until the Transaction object is
        // gone.
        EXPECT_FALSE(write("bought after all"));
        EXPECT_EQ(save.prepare("SELECT count(*) FROM rows").nextRow(), true) << "reading goes on";
        EXPECT_FALSE(purchase.commit());
    }
    EXPECT_EQ(names(), "paid,bought,after,nested");
    // The refusal ends with the transaction; the next write on its own goes through.
    EXPECT_TRUE(write("later"));
}

TEST_F(EngineStorage, AnObserverHearsWhenWritesBeginToFailAndWhenTheyReachTheFileAgain) {
    using Failure = Database::Failure;
    const std::string file = target.path("save.sqlite");
    // Declared before `save`, so that the database is closed before the disk it runs on goes away.
    FaultyDisk disk(file);
    Database save;
    ASSERT_TRUE(save.open(file, Database::Kind::Save));
    save.prepare("CREATE TABLE rows(name TEXT)").run();
    std::vector<std::optional<Failure>> heard;
    save.observeFailures([&](std::optional<Failure> failure) { heard.push_back(failure); });
    const auto write = [&] { return save.prepare("INSERT INTO rows VALUES('row')").run(); };
    // The result of write() is passed over on purpose: the commit has to know of the failure by
    // itself.
    const auto writeTogether = [&] {
        Transaction purchase(save);
        write();
        return purchase.commit();
    };

    {
        Transaction givenUp(save);
        write();
        Transaction unfinished(save);
    }
    EXPECT_THAT(heard, IsEmpty()) << "a transaction that the caller gave up is no failure of the file";

    // Three refusals for the same reason follow, alone and in a transaction, and the observer
    // hears of the first one only.
    disk.failFrom(1, SQLITE_FULL);
    EXPECT_FALSE(write());
    EXPECT_FALSE(writeTogether());
    EXPECT_FALSE(write());
    EXPECT_THAT(heard, ElementsAre(Failure::Full));
    // Then the file itself turns out to refuse writes, whatever room the disk has: a new cause, heard once.
    disk.failFrom(1, SQLITE_READONLY);
    EXPECT_FALSE(write());
    EXPECT_FALSE(writeTogether());
    EXPECT_THAT(heard, ElementsAre(Failure::Full, Failure::ReadOnly));
    disk.mend();
    // The first write that succeeds tells the observer that the failure is over, with an empty
    // value; the second success changes nothing and is not told.
    EXPECT_TRUE(writeTogether());
    EXPECT_TRUE(write());
    disk.failFrom(1, SQLITE_IOERR_WRITE);
    EXPECT_FALSE(writeTogether());
    disk.mend();
    EXPECT_TRUE(write());
    // Five changes of state from nine attempts: full, read-only, well again, refused for another
    // reason, well again.
    EXPECT_THAT(heard, ElementsAre(Failure::Full, Failure::ReadOnly, std::nullopt, Failure::Refused, std::nullopt));
    EXPECT_EQ(save.failure(), std::nullopt);
    EXPECT_THAT(errors.take(), HasSubstr("disk is full"));

    // A write that the file cannot even prepare, on its own or in a transaction that the caller then gives up.
    heard.clear();
    EXPECT_FALSE(save.prepare("INSERT INTO rows (missing) VALUES (1)").run());
    EXPECT_TRUE(write());
    {
        Transaction givenUp(save);
        write();
        // Giving up a transaction is no failure, but a failed statement within it is. It is heard
        // although the rows are rolled back in any case.
        EXPECT_FALSE(save.prepare("UPDATE missing SET name='row'").run());
    }
    EXPECT_THAT(heard, ElementsAre(Failure::Refused, std::nullopt, Failure::Refused));
    // Brings the database back to a state without failure before it is closed and damaged.
    EXPECT_TRUE(write());

    save.close();
    // The header of an SQLite file takes 100 bytes, so what is left still looks like a database
    // but has no page behind the header.
    const std::string damaged = readFile(file).substr(0, 100);
    writeFile(file, damaged);
    EXPECT_FALSE(save.open(file, Database::Kind::Save));
    EXPECT_FALSE(writeTogether());
    heard.clear();
    // An observer that comes after the failure must not wait for the next change. It is told the
    // present state while it is being registered.
    save.observeFailures([&](std::optional<Failure> failure) { heard.push_back(failure); });
    EXPECT_THAT(heard, ElementsAre(Failure::Damaged)) << "told at once";
    EXPECT_TRUE(readFile(file) == damaged);
    EXPECT_THAT(errors.take(), HasSubstr("save.sqlite"));
}

TEST_F(EngineStorage, WhatTheFileRefusedIsWrittenAgainFromWhatIsHeldBeforeTheNextWriteOrWhenAsked) {
    const std::string file = target.path("save.sqlite");
    FaultyDisk disk(file);
    Database save;
    ASSERT_TRUE(save.open(file, Database::Kind::Save));
    save.prepare("CREATE TABLE purse(name TEXT PRIMARY KEY, amount INTEGER)").run();
    save.prepare("INSERT INTO purse VALUES('coins', 0), ('money', 0)").run();
    // Stands for the game's memory. The writes below take their amounts from it at the moment they
    // run.
    std::map<std::string, int> held;
    // As the game keeps its rows: each change is written at once, and a refused one is kept to be written again.
    const auto store = [&](const std::string& name, int amount) {
        held[name] = amount;
        // `name` is copied, as a kept write outlives this call, while `held` is captured by
        // reference. That makes a later attempt write the newest amount and not the one that was
        // refused.
        const auto write = [&save, &held, name] {
            return save.prepare("UPDATE purse SET amount=? WHERE name=?", held[name], name).run();
        };
        if (!write()) save.writeLater(name, write);
    };
    const auto inFile = [&] {
        return sql(file, "SELECT group_concat(amount) FROM (SELECT amount FROM purse ORDER BY name)");
    };

    // With nothing kept, writePending succeeds without a commit, and the store after it makes
    // exactly one.
    const int commits = save.commitCount();
    EXPECT_TRUE(save.writePending());
    store("money", 1);
    EXPECT_EQ(save.commitCount(), commits + 1) << "nothing kept, nothing more written";

    disk.failOnly(1, SQLITE_IOERR_WRITE);
    store("coins", 5);
    // The refusal was for one write only. Storing the money first repeats the coins, so both
    // amounts arrive: 5 and 2.
    store("money", 2);
    EXPECT_EQ(inFile(), "5,2") << "the refused coins go before the next write";

    // Coins 6, money 3 and coins 7 are all refused. The two writes of the coins are kept under one
    // name, so after the repair there is one write for each row, and it finds 7 in `held`.
    disk.failFrom(1, SQLITE_IOERR_WRITE);
    store("coins", 6);
    store("money", 3);
    EXPECT_FALSE(save.writePending());
    store("coins", 7);
    disk.mend();
    EXPECT_EQ(inFile(), "5,2");
    EXPECT_TRUE(save.writePending());
    EXPECT_EQ(inFile(), "7,3") << "what is held now, not what was refused";

    disk.failOnly(1, SQLITE_IOERR_WRITE);
    store("coins", 8);
    // Adds to the amount in the file, not to one in memory: money goes from 3 to 4 here and to 5
    // in the second purchase, so a purchase that is lost or made twice would show.
    const auto buy = [&] {
        Transaction purchase(save);
        save.prepare("UPDATE purse SET amount=amount+1 WHERE name='money'").run();
        return purchase.commit();
    };
    EXPECT_TRUE(buy());
    EXPECT_EQ(inFile(), "8,4") << "and before the next transaction";
    // Once more, with the disk refusing the kept write alone: the transaction after it is not refused with it.
    disk.mend();
    disk.failOnly(1, SQLITE_IOERR_WRITE);
    store("coins", 9);
    disk.mend();
    // This refusal hits the kept coins, which are tried before the purchase. The purchase must
    // still succeed on its own, which leaves 8,5 in the file until writePending brings the 9.
    disk.failOnly(1, SQLITE_IOERR_WRITE);
    EXPECT_TRUE(buy());
    EXPECT_EQ(inFile(), "8,5");
    EXPECT_TRUE(save.writePending());
    EXPECT_EQ(inFile(), "9,5");

    // Kept writes that hold their amount: one kept anew while the kept ones are being made, as a write that they set
    // off may keep, is the newer, and the older one, refused again, must not take its place.
    const auto keepAmount = [&save](int amount, const std::function<void()>& alongside) {
        save.writeLater("coins", [&save, amount, alongside] {
            if (alongside) alongside();
            save.prepare("UPDATE purse SET amount=? WHERE name='coins'", amount).run();
        });
    };
    disk.failFrom(1, SQLITE_IOERR_WRITE);
    store("coins", 10);
    // Takes the place of the write that store() has just kept. When it runs it keeps 11 and then
    // fails with 10; putting the 10 back afterwards would lose the 11.
    keepAmount(10, [&] { keepAmount(11, {}); });
    EXPECT_FALSE(save.writePending());
    disk.mend();
    EXPECT_TRUE(save.writePending());
    EXPECT_EQ(inFile(), "11,5");
    EXPECT_THAT(errors.take(), HasSubstr("disk I/O error"));
}

constexpr std::size_t kKilobyte = 1024;

TEST_F(EngineStorage, ANearlyFullDiskTakesEveryWriteWithRoomToSpareBesideTheLog) {
    // The room is either all there is at opening, or goes while the save is open, after the log has been sized.
    for (const auto& [room, isTakenWhileOpen] : {std::pair{400 * kKilobyte, false},
                                                 {1400 * kKilobyte, false},
                                                 {400 * kKilobyte, true},
                                                 {1400 * kKilobyte, true}}) {
        SCOPED_TRACE(std::to_string(room) + (isTakenWhileOpen ? " taken while open" : " at opening"));
        SmallDisk disk(16384 * kKilobyte);
        // Mounting a file system takes rights that not every machine grants, so the test is
        // skipped there and does not fail.
        if (!disk.isMounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
        const std::string file = disk.path("save.sqlite");
        // Like the game's save: some 250 KB of rows that stay as they are, and a page of amounts that change.
        sql(file, R"(CREATE TABLE joints(parts TEXT);
                     WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120)
                         INSERT INTO joints SELECT printf('%.*c', 2000, 'x') FROM n;
                     CREATE TABLE amounts(id INTEGER PRIMARY KEY, amount TEXT);
                     INSERT INTO amounts VALUES (1, '0'), (2, '0'))");
        if (!isTakenWhileOpen) disk.leaveRoom(room);
        Database save;
        ASSERT_TRUE(save.open(file, Database::Kind::Save));
        if (isTakenWhileOpen) disk.leaveRoom(room);

        // Some 8 MB of log in all, each write on its own or two in one transaction.
        constexpr int kWrites = 2000;
        const int commitsBefore = save.commitCount();
        std::size_t largestLog = 0;
        for (int write = 1; write <= kWrites; ++write) {
            const std::string amount = std::to_string(write);
            const auto store = [&](int id) {
                return save.prepare("UPDATE amounts SET amount=? WHERE id=?", amount, id).run();
            };
            if (write % 2 == 1) {
                ASSERT_TRUE(store(1)) << write;
            } else {
                // Even writes change both rows together and odd ones the first row alone, so the
                // two amounts agree only when a transaction was written whole. After write 2 they
                // read 2,2.
                Transaction purchase(save);
                store(1);
                store(2);
                ASSERT_TRUE(purchase.commit()) << write;
                // The statement ends with this block. A read left open could keep SQLite from
                // folding the log in and starting it afresh.
                Statement amounts = save.prepare("SELECT group_concat(amount) FROM amounts");
                ASSERT_TRUE(amounts.nextRow());
                ASSERT_EQ(amounts.text(0), amount + ',' + amount) << "written whole";
            }
            // By then, a log that the disk had no more room for has been folded in.
            if (write > kWrites / 2) largestLog = std::max(largestLog, files::size(file + "-wal"));
        }
        EXPECT_EQ(save.commitCount() - commitsBefore, kWrites) << "one commit for each";
        // No larger than the file, or than a quarter of the room, give or take the frames of a commit.
        EXPECT_LE(largestLog, std::max(files::size(file), room / 4) + 3 * (4096 + 24));
        save.close();
        // The last write, number 2000, is an even one and has set both rows.
        EXPECT_EQ(sql(file, "SELECT group_concat(amount) FROM amounts"), "2000,2000");
    }
}

TEST_F(EngineStorage, ASaveOnAFullDiskIsReadAndWrittenAgainOnceThereIsRoom) {
    SmallDisk disk(1024 * kKilobyte);
    if (!disk.isMounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
    const std::string file = disk.path("save.sqlite");
    const auto write = [&](Database& save, const std::string& name) {
        return save.prepare("INSERT INTO rows VALUES(?)", name).run();
    };
    // Gives "nothing" where the query yields no row, so that a failed read cannot be taken for an
    // empty table.
    const auto names = [](Database& save) {
        Statement rows = save.prepare("SELECT group_concat(name) FROM rows");
        return rows.nextRow() ? rows.text(0) : "nothing";
    };
    {
        // The block closes the save, so the next one has to open the file afresh on a disk that is
        // already full.
        Database save;
        ASSERT_TRUE(save.open(file, Database::Kind::Save));
        save.prepare("CREATE TABLE rows(name TEXT)").run();
        write(save, "kept");
    }
    // No room even for the index beside the log.
    disk.leaveRoom(0);
    Database save;
    EXPECT_TRUE(save.open(file, Database::Kind::Save));
    // Reading must work although SQLite would like to make a file beside the save for it.
    EXPECT_EQ(names(save), "kept");
    EXPECT_FALSE(write(save, "lost"));
    EXPECT_THAT(errors.take(), MatchesRegex("error: progress cannot be saved in [^\n]*: database or disk is full\n"));

    disk.empty();
    // "lost" was never handed to writeLater, so it does not come back with this write. The
    // database itself has to recover without being opened again.
    EXPECT_TRUE(write(save, "saved"));
    EXPECT_EQ(names(save), "kept,saved");
    save.close();
    EXPECT_EQ(sql(file, "SELECT group_concat(name) FROM rows"), "kept,saved");
}

TEST_F(EngineStorage, NewSettingsOnAFullDiskFailForWantOfRoomAndAreWrittenWholeOnceThereIsRoom) {
    SmallDisk disk(1024 * kKilobyte);
    if (!disk.isMounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
    settings::close();
    // Moves the settings to the small disk. They are closed first and opened afterwards, as the
    // path counts when they are opened.
    files::setFolders(assets.path(), disk.path());
    disk.leaveRoom(0);
    settings::open();
    // A file that cannot be made for want of room must be told apart from a damaged one: this
    // failure may pass, and what is set meanwhile has to be written then.
    EXPECT_EQ(settings::database().failure(), Database::Failure::Full);
    settings::setInteger("count", 1);
    settings::setInteger("level", 2);
    EXPECT_EQ(settings::database().failure(), Database::Failure::Full);
    EXPECT_THAT(errors.take(), MatchesRegex("error: [^\n]*settings.sqlite: database or disk is full\n"));

    disk.empty();
    // This one write has to make the file and its table and bring along the count. The level of 2
    // was replaced before it could be written, so the file gets 3.
    settings::setInteger("level", 3);
    EXPECT_EQ(settings::database().failure(), std::nullopt);
    settings::close();
    EXPECT_EQ(sql(disk.path(settings::kFile), "SELECT * FROM settings ORDER BY key"), "count|1\nlevel|3");
    // Back to the fixture's own folder before the small disk goes out of scope at the end of the
    // test.
    files::setFolders(assets.path(), writable.path());
    settings::open();
}

TEST_F(EngineStorage, ASaveWhoseIndexCannotBeMadeWhereThereIsRoomIsReadAndWrittenAll) {
    const std::string file = target.path("save.sqlite");
    {
        Database save;
        ASSERT_TRUE(save.open(file, Database::Kind::Save));
        save.prepare("CREATE TABLE rows(name TEXT)").run();
        save.prepare("INSERT INTO rows VALUES('kept')").run();
    }
    // The file is in the log's mode from then on, so that even its first read needs the index.
    FaultyDisk disk(file);
    // Three steps at which the index can fail: opening its file, sizing it and mapping it into
    // memory. The save has to get along without that file after each of them.
    for (const int code : {SQLITE_IOERR_SHMOPEN, SQLITE_IOERR_SHMSIZE, SQLITE_IOERR_SHMMAP}) {
        SCOPED_TRACE(code);
        disk.refuseIndex(code);
        Database save;
        ASSERT_TRUE(save.open(file, Database::Kind::Save));
        EXPECT_TRUE(save.prepare("INSERT INTO rows VALUES('saved')").run());
        save.close();
        disk.mend();
        // Looked for after the repair, so a file left over from the failed attempt would be found.
        // Otherwise the next run would meet it.
        EXPECT_FALSE(std::filesystem::exists(file + "-shm"));
    }
    EXPECT_EQ(errors.take(), "");
    // One "saved" for each of the three codes, and the row from before the faults.
    EXPECT_EQ(sql(file, "SELECT group_concat(name) FROM rows"), "kept,saved,saved,saved");
}

TEST_F(EngineStorage, AWriteThatFindsNoRoomTakesTheRoomOfTheOtherSavesLogAndOfAnUnusedIndex) {
    SmallDisk disk(1024 * kKilobyte);
    if (!disk.isMounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
    const std::string first = disk.path("first.sqlite");
    const std::string second = disk.path("second.sqlite");
    for (const std::string& file : {first, second}) sql(file, "CREATE TABLE rows(name TEXT)");
    // The index of a run that was killed while the disk had room: with so little left, the log has to do without.
    writeFile(first + "-shm", std::string(32 * kKilobyte, '\1'));
    disk.leaveRoom(256 * kKilobyte);
    Database one;
    Database other;
    ASSERT_TRUE(one.open(first, Database::Kind::Save));
    ASSERT_TRUE(other.open(second, Database::Kind::Save));
    // Opening the save has removed the leftover index, whose 32 KB are worth more as room for the
    // log.
    EXPECT_FALSE(std::filesystem::exists(first + "-shm"));
    // Each write puts a page or two in the other's log, which keeps its room once it has been folded in.
    for (int write = 0; write < 40; ++write) ASSERT_TRUE(other.prepare("INSERT INTO rows VALUES('other')").run());
    // Makes sure that the other log is large enough to be worth taking; without this the write
    // below would prove nothing.
    EXPECT_GT(files::size(second + "-wal"), 32 * kKilobyte);

    disk.leaveRoom(0);
    // The disk has no room left, so this write can succeed only with space given up by the log of
    // `other`, which is open at the same time.
    EXPECT_TRUE(one.prepare("INSERT INTO rows VALUES('one')").run());
    EXPECT_EQ(errors.take(), "");
    one.close();
    other.close();
    EXPECT_EQ(sql(first, "SELECT group_concat(name) FROM rows"), "one");
    // Taking the room of the log must not cost any rows: those 40 were in the file before the log
    // was cut.
    EXPECT_EQ(sql(second, "SELECT count(*) FROM rows"), "40");
}

TEST_F(EngineStorage, AFailedWriteLeavesNothingBehind) {
    ASSERT_TRUE(files::createFolder(target.path("taken/inner")));
    // A folder stands where the file should go, and in the next line the parent folder is missing.
    // Both writes fail, and so does reading a folder as a file.
    EXPECT_FALSE(files::write(target.path("taken"), "text"));
    EXPECT_FALSE(files::write(target.path("missing/file"), "text"));
    EXPECT_FALSE(files::read(target.path("taken")));
    // Only the folder made at the start is left, with no half-written file beside it.
    EXPECT_THAT(filesIn(target.path()), ElementsAre("taken"));
}

TEST_F(EngineStorage, AWriteReplacesNothingButAPlainFile) {
    namespace fs = std::filesystem;
    writeFile(target.path("file"), "kept");
    fs::create_symlink(target.path("file"), target.path("link"));
    fs::create_symlink(target.path("missing"), target.path("dangling"));
    // Nobody reads it, so opening it to write would wait for ever.
    ASSERT_EQ(mkfifo(target.path("pipe").c_str(), 0644), 0);
    // Making a device node takes special rights. Where it fails, the loop passes over that one
    // kind and the others are still checked.
    const bool hasDevice = mknod(target.path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const std::map<std::string, fs::file_type> kinds{{"link", fs::file_type::symlink},
                                                     {"dangling", fs::file_type::symlink},
                                                     {"pipe", fs::file_type::fifo},
                                                     {"null", fs::file_type::character}};
    for (const auto& [name, kind] : kinds) {
        if (name == "null" && !hasDevice) continue;
        EXPECT_FALSE(files::write(target.path(name), "written")) << name;
        // symlink_status looks at the link itself. The plain status would follow it and report
        // what it leads to, hiding a link that had been replaced.
        EXPECT_EQ(fs::symlink_status(target.path(name)).type(), kind) << name;
    }
    // The write went neither through the first link nor through the dangling one, which would have
    // created "missing".
    EXPECT_EQ(readFile(target.path("file")), "kept");
    EXPECT_FALSE(fs::exists(target.path("missing")));
    EXPECT_THAT(filesIn(target.path()), testing::Each(Not(testing::EndsWith(".part"))));

    EXPECT_TRUE(files::write(target.path("file"), "written"));
    EXPECT_EQ(readFile(target.path("file")), "written");

    // Under the name that a file is written under first, what a killed write left is replaced, and nothing else.
    writeFile(target.path("stale.part"), "cut short");
    EXPECT_TRUE(files::write(target.path("stale"), "whole"));
    EXPECT_EQ(readFile(target.path("stale")), "whole");
    // Here the pipe has the name of the temporary file. Opening it to write would hang, and
    // removing it would destroy something that no earlier write left.
    ASSERT_EQ(mkfifo(target.path("new.part").c_str(), 0644), 0);
    EXPECT_FALSE(files::write(target.path("new"), "written"));
    EXPECT_EQ(fs::symlink_status(target.path("new.part")).type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(target.path("new")));
}

TEST_F(EngineStorage, ASaveBesideAnythingButAFileUnderAJournalsNameIsLeftUnopened) {
    namespace fs = std::filesystem;
    const std::string file = target.path("save.sqlite");
    const std::string outside = target.path("outside");
    writeFile(outside, "kept");
    // Read-only, so that a change of its permissions through a planted link can be seen at the
    // end.
    fs::permissions(outside, fs::perms::owner_read);
    // SQLite would wait on a pipe for ever, and follow a link, taking the write protection off what it leads to.
    const std::map<std::string, std::function<void(const std::string&)>> kinds{
        {"a link", [&](const std::string& path) { fs::create_symlink(outside, path); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }}};
    for (const std::string suffix : {"-wal", "-shm", "-journal"}) {
        for (const auto& [kind, plant] : kinds) {
            SCOPED_TRACE(kind + " at " + suffix);
            plant(file + suffix);
            const fs::file_type planted = fs::symlink_status(file + suffix).type();
            Database save;
            EXPECT_FALSE(save.open(file, Database::Kind::Save));
            EXPECT_EQ(save.failure(), Database::Failure::Unopened);
            EXPECT_THAT(errors.take(), MatchesRegex("error: [^\n]*save.sqlite" + suffix + " is not a regular file\n"));
            EXPECT_EQ(fs::symlink_status(file + suffix).type(), planted);
            // The check has to come before SQLite touches anything: not even an empty save may be
            // made beside the planted entry.
            EXPECT_FALSE(fs::exists(file));
            // Clears the name for the next kind. For a link this removes the link and not the file
            // outside.
            fs::remove(file + suffix);
        }
    }
    EXPECT_EQ(readFile(outside), "kept");
    EXPECT_EQ(fs::status(outside).permissions(), fs::perms::owner_read);
}

TEST_F(EngineStorage, PropertyListsAreReadAsNestedDictionaries) {
    // Holds an escaped character, a comment between a key and its value, a value that is a bare
    // tag, and a key without any value. None of them may upset the entries around it.
    writeAsset("good.plist", R"(<?xml version="1.0"?><plist><dict><key>ads</key><dict>
        <key>name</key> <!-- note --> <string>Fish &amp; Chips</string>
        <key>count</key><integer>3</integer><key>on</key><true/><key>dangling</key></dict></dict></plist>)");
    const PropertyList list = PropertyList::load("good.plist");
    EXPECT_EQ(list["ads"]["name"].text, "Fish & Chips");
    EXPECT_EQ(list["ads"]["count"].text, "3");
    EXPECT_EQ(list["ads"]["on"].text, "true");
    // A missing key gives an empty list that can be asked further, so callers need no check at
    // each level.
    EXPECT_EQ(list["none"]["deeper"].text, "");

    // The text breaks off after a key and part of its value. What was read up to there has to be
    // dropped, so that a caller never works with half a list.
    writeAsset("cut.plist", "<plist><dict><key>a</key><string>b");
    writeAsset("other.plist", "<html/>");
    for (const std::string file : {"cut.plist", "other.plist", "none.plist"}) {
        EXPECT_THAT(PropertyList::load(file).entries, IsEmpty());
        EXPECT_THAT(errors.take(), StartsWith("asset error: " + file));
    }
}

TEST_F(EngineStorage, ZipEntriesAppearOnlyWhenWhole) {
    const std::string large(20'000, 'a');
    // The third name is 600 characters long, more than the reader accepts, which must not keep it
    // from stepping onto that entry and past it.
    writeZip(assets.path("pack.zip"), {{"large", large}, {"damaged", "original"}, {std::string(600, 'n'), ""}});
    std::string bytes = readFile(assets.path("pack.zip"));
    // Changes one letter of the stored contents, so they no longer fit the checksum in the
    // archive. This relies on the contents lying there uncompressed, where find can see them.
    bytes[bytes.find("original")] = 'O';
    writeAsset("pack.zip", bytes);

    ZipReader zip("pack.zip");
    EXPECT_EQ(zip.entryCount(), 3u);
    EXPECT_EQ(zip.entryName(), "large");
    EXPECT_TRUE(zip.extractEntryTo(target.path("large")));
    EXPECT_TRUE(zip.goToNextEntry());
    EXPECT_FALSE(zip.extractEntryTo(target.path("damaged")));
    EXPECT_TRUE(zip.goToNextEntry());
    // The entry is there, as the step to it succeeded, but it has no name that could be used.
    EXPECT_FALSE(zip.entryName());
    EXPECT_FALSE(zip.goToNextEntry());

    // One file is missing and the other is no archive. Every call on such a reader has to fail
    // quietly, without a separate check that it was opened.
    for (const char* file : {"none.zip", "red.png"}) {
        ZipReader unreadable(file);
        EXPECT_FALSE(unreadable.entryCount() || unreadable.entryName() || unreadable.goToNextEntry() ||
                     unreadable.extractEntryTo(target.path("never")));
    }
    // Neither the entry with the wrong checksum nor the unreadable archives have left a file, not
    // even a partial one.
    EXPECT_THAT(filesIn(target.path()), ElementsAre("large"));
    EXPECT_EQ(readFile(target.path("large")), large);
}

class EngineNetwork : public EngineTest {
protected:
    void get(const std::string& url) {
        // The callback must run on the thread that made the request, as it changes `events`
        // without a lock. The body is cut to 20 characters to keep a mismatch readable.
        http::get(url, [this, caller = std::this_thread::get_id()](const http::Response& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            events.push_back(std::to_string(response.status) + ' ' + response.body.substr(0, 20));
        });
    }

    void download() {
        // Allows 4 MiB, enough for the answer of 3 MiB that the download test uses.
        http::download(server.address() + "file", target.path("file"), std::size_t{4} << 20,
                       [this](bool succeeded) { events.push_back(succeeded ? "saved" : "failed"); });
    }

    void runUntil(const std::function<bool()>& isDone) {
        // Frames go on while it waits, since answers are handed over on this thread. The deadline
        // makes a lost answer fail the test and not hang it.
        for (const auto deadline = std::chrono::steady_clock::now() + 30s; !isDone(); runFrames(1)) {
            // Returns from runUntil alone, so the caller goes on with the events that have come by
            // then.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(2ms);
        }
    }

    std::vector<std::string> awaitEvents(std::size_t count) {
        runUntil([&] { return events.size() >= count; });
        return takeEvents();
    }

    LoopbackServer server;
    TemporaryFolder target;
};

TEST_F(EngineNetwork, RequestsGoOutInOrderAndFailuresComeBackAsStatusZero) {
    writeAsset("secret", "secret");
    server.answerWith({.status = 404, .body = "gone"});
    get(server.address() + "report?name=a b\r\n&mark=\xc3\xa9%20");
    get(LoopbackServer().address());
    get("file://" + assets.path("secret"));
    get("");
    get(server.address() + "last");
    // A 404 is an answer and keeps its status and body. A server that is gone, a file URL and an
    // empty one give 0 and no body, each in its turn, so the secret file is never read out.
    EXPECT_THAT(awaitEvents(5), ElementsAre("404 gone", "0 ", "0 ", "0 ", "404 gone"));
    // The space, the line break and the bytes of the accented letter are escaped, while the %20
    // that was there is not escaped twice. A raw line break could have added lines to the request.
    EXPECT_THAT(server.requests(), ElementsAre("/report?name=a%20b%0D%0A&mark=%C3%A9%20", "/last"));

    // At 3 MiB this is more than a plain request accepts, though a download with its own larger
    // limit takes the same size.
    server.answerWith({.body = std::string(3 << 20, 'x')});
    get(server.address());
    EXPECT_THAT(awaitEvents(1), ElementsAre(StartsWith("0 "))) << "an endless answer must not fill the memory";
}

TEST_F(EngineNetwork, AFailedDownloadKeepsTheEarlierFile) {
    const std::string contents(3 << 20, 'x');
    server.answerWith({.body = contents});
    download();
    EXPECT_THAT(awaitEvents(1), ElementsAre("saved"));
    // The server does send a body, but with status 500. Saving it would put an error page in place
    // of the good file.
    server.answerWith({.status = 500, .body = "error page"});
    download();
    EXPECT_THAT(awaitEvents(1), ElementsAre("failed"));
    EXPECT_TRUE(readFile(target.path("file")) == contents);
    EXPECT_THAT(filesIn(target.path()), ElementsAre("file"));
}

TEST_F(EngineNetwork, AnEndlessAnswerHoldsUpNeitherOtherRequestsNorTheExit) {
    server.answerWith({.isEndless = true});
    download();
    // Waits until the download has reached the server, so it is under way before the answer for
    // later requests is changed.
    runUntil([&] { return server.requests().size() == 1; });
    server.answerWith({.body = "prompt"});
    get(server.address());
    EXPECT_THAT(awaitEvents(1), ElementsAre("200 prompt"));
    EXPECT_FALSE(files::exists(target.path("file")));

    // Waits behind the first download, which is still running. Shutting down has to break off the
    // one and drop the other.
    download();
    http::shutDown();
    // Two requests, the first download and the prompt one: the second download never went out.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_THAT(filesIn(target.path()), IsEmpty());
}

TEST(EngineTransferQueue, ATrickleIsCutOffAtTheTimeLimitAndTheNextRequestGoesOut) {
    LoopbackServer trickle, prompt;
    trickle.answerWith({.isEndless = true});
    prompt.answerWith({.body = "prompt"});
    // Declared before the queue, so the queue is destroyed first and no job can set a promise that
    // is already gone.
    std::promise<int> first, second;
    // The limit is kept well below the 10 seconds that the test waits, so a slow machine has some
    // slack.
    TransferQueue queue(1s);
    const auto fetchInto = [&](std::promise<int>& status, const std::string& url) {
        // The job may run after fetchInto has returned, so it copies the URL and refers to a
        // promise that lives in the test.
        queue.add([&status, url](const TransferQueue::Fetch& fetch) {
            // The receiver accepts each piece by returning true, so it is the time limit that ends
            // the trickle and not the job.
            status.set_value(fetch(url, [](std::string_view) { return true; }));
        });
    };
    fetchInto(first, trickle.address());
    fetchInto(second, prompt.address());
    auto secondStatus = second.get_future();
    // Waits for the second request first: its answer shows that the queue has moved on from the
    // endless one.
    ASSERT_EQ(secondStatus.wait_for(10s), std::future_status::ready);
    // Data had been arriving all the time, but an answer that was cut off counts as a failure and
    // gives 0.
    EXPECT_EQ(first.get_future().get(), 0);
    EXPECT_EQ(secondStatus.get(), 200);
    EXPECT_EQ(prompt.requests().size(), 1u);
}

}  // namespace
}  // namespace test
