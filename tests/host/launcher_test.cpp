/*
 * Runs the game as a child process and judges it from outside by exit status, output, error lines
 * and the files it leaves; a second group of tests plays script steps inside the test's own
 * process. For the child process, a temporary folder serves as both working folder and home, and
 * the environment is stripped of any display. Refusals are checked by comparing snapshots of that
 * folder from before and after the run. Tests of the message box start an X server of their own
 * and are skipped where that fails. The in-process tests launch the game first and then count the
 * input that gets past the screen under test.
 */
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>
#include <tuple>

#include "engine/base/log.h"
#include "engine/base/wall_clock.h"
#include "engine/jni/jni_call.h"
#include "engine/render/image.h"
#include "tests/support/child_process.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

/// The real program, run from a folder of its own that is also its home folder.
class LauncherProgram : public testing::Test {
protected:
    // Builds the word list for a run through env, which enters the folder, drops the display
    // variables and XDG_DATA_HOME and then applies the test's own assignments. The game thus finds
    // no screen, and keeps its save under the home folder, unless a test passes these variables
    // in.
    Words command(const Words& arguments, const Words& environment = {}) const {
        Words words{
            "env", "-C",           folder.path(), "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
            "-u",  "XDG_DATA_HOME"};
        // With its closing "/", as a home folder may be given.
        words.push_back("HOME=" + folder.path());
        // The assignments must come before the game's command, since env takes the first word that
        // is not an assignment as the program to run.
        for (const Words& part : {environment, gameCommand(arguments)})
            words.insert(words.end(), part.begin(), part.end());
        return words;
    }

    /// Every file, folder, link and pipe, with its mode and contents, without going through a link to a folder.
    std::map<std::string, std::pair<fs::perms, std::string>> everything(const std::string& root = {}) const {
        std::map<std::string, std::pair<fs::perms, std::string>> found;
        for (const auto& entry : fs::recursive_directory_iterator(root.empty() ? folder.path() : root)) {
            // The mode is that of the entry itself, but the contents are read through a link to a
            // file, so a write through such a link shows. A pipe is listed without being opened,
            // as reading one without a writer would block.
            found[entry.path()] = {entry.symlink_status().permissions(),
                                   entry.is_regular_file() ? readFile(entry.path()) : ""};
        }
        return found;
    }

    // Requires exit status 1, exactly one error line that holds the reason, and a folder that is
    // the same before and after. The reason is spliced into a regular expression, so a caller may
    // use patterns in it and must escape what would otherwise act as one.
    void expectRefusal(const Words& words, const std::string& reason) const {
        SCOPED_TRACE(reason);
        const auto before = everything();
        const auto outcome = ChildProcess(words).finish();
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("error: [^\n]*" + reason + "[^\n]*\n"));
        // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both maps with the contents of the
        // files.
        EXPECT_TRUE(everything() == before);
    }

    /// Starts an X server of the test's own, and gives the DISPLAY assignment for it. Nothing where none can start.
    std::optional<std::string> openScreen() {
        try {
            // Without a reset when the last client leaves: the game could come during one and be turned away.
            screen_.emplace(
                Words{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"});
            // With -displayfd 1 the server picks a free display number itself and writes it to its
            // standard output once it takes clients. Waiting for that line therefore also waits
            // until the server is ready.
            if (const auto number = screen_->readLine()) return "DISPLAY=:" + *number;
        } catch (const std::runtime_error&) {
        }
        return std::nullopt;
    }

    /// The id and width of the message box, once it is shown; nothing if none comes within half a minute.
    static std::optional<std::pair<std::string, int>> awaitBox(const std::string& display) {
        // In this regular expression dialect "." stops at a line end while "[^]" matches any
        // character, which is needed to get from the line with the id to the later line with the
        // width.
        static const std::regex kBox(R"(Window id: (0x[0-9a-f]+) "Prosperon"[^]*\n *Width: (\d+))");
        // 300 attempts with a pause of 100 ms make the half minute, not counting the time xwininfo
        // itself takes.
        for (int attempt = 0; attempt < 300; ++attempt) {
            const auto found = ChildProcess({"env", display, "xwininfo", "-name", "Prosperon"}).finish();
            if (std::smatch box; found.status == 0 && std::regex_search(found.output, box, kBox)) {
                // The matches point into the output of this one attempt, so their text is copied
                // out before that output goes.
                return std::pair(box[1].str(), std::stoi(box[2]));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return std::nullopt;
    }

    /// The processes that `process` has started, and theirs, from the first to the last.
    static std::vector<pid_t> descendantsOf(pid_t process) {
        std::vector<pid_t> found;
        std::error_code ended;
        // Linux lists children under the thread that started them, so each thread of the process
        // is visited. The error code turns a process that is already gone into an empty loop
        // instead of an exception.
        for (const auto& thread : fs::directory_iterator("/proc/" + std::to_string(process) + "/task", ended)) {
            std::istringstream children(readFile(thread.path() / "children"));
            for (pid_t child = 0; children >> child;) {
                found.push_back(child);
                // The child goes in before its own descendants, which puts a parent ahead of the
                // processes it started.
                std::ranges::copy(descendantsOf(child), std::back_inserter(found));
            }
        }
        return found;
    }

    /// Neither ended nor a zombie: a process that has ended shows nothing, whether or not it is reaped yet.
    static bool isAlive(pid_t process) {
        const std::string status = readFile("/proc/" + std::to_string(process) + "/stat");
        // The line reads like "12 (name) S 1", and the name may itself hold spaces or brackets.
        // The search therefore runs from the end for the last ")", and the state letter stands two
        // places after it. An empty text has no bracket and counts as ended.
        const std::size_t nameEnd = status.rfind(')');
        return nameEnd != std::string::npos && status.size() > nameEnd + 2 && status[nameEnd + 2] != 'Z';
    }

    // Must stay above the next member, whose initial value is taken from it: members are
    // initialised in the order they are declared.
    TemporaryFolder folder;
    /// Where the save is kept without XDG_DATA_HOME.
    const std::string data = folder.path(".local/share/prosperon/");

private:
    // Held by the fixture, so that the server is not tied to the scope of the function that starts
    // it and outlasts the games a test body creates.
    std::optional<ChildProcess> screen_;
};

TEST_F(LauncherProgram, RefusesABadStartInOneLineAndChangesNothing) {
    // An ordinary file, so that "file/save" asks for a folder beneath something that is not one.
    writeFile(folder.path("file"), "");
    writeFile(folder.path("damaged/config.json"), "{");
    constexpr std::size_t kDepth = 100'000;
    // The brackets are balanced and the JSON is well formed, so its depth of 100,000 is the one
    // thing left to refuse. The matching case expects the message to say that the file nests.
    writeFile(folder.path("deep/config.json"), "{\"a\": " + std::string(kDepth, '[') + std::string(kDepth, ']') + '}');
    // Each entry pairs arguments with a pattern for the complaint. Entries that concern the frame
    // size appear with and without a script, as both ways of starting have to refuse it; the empty
    // entry at the end is a plain start without a display.
    const std::vector<std::pair<Words, std::string>> cases{
        {{"--colour"}, "--colour"},
        {{"stray"}, "stray"},
        {{"--size", "540"}, "--size"},
        {{"--size", "540x99999"}, "--size"},
        // The screens are laid out for an upright phone.
        {{"--size", "1280x720"}, "--size takes an upright frame"},
        {{"--script", "-", "--size", "960x540"}, "--size takes an upright frame"},
        {{"--safe-area", "0,0,0x900"}, "--safe-area"},
        {{"--safe-area", "0,40,540x960"}, "--safe-area"},
        {{"--panel", "moon"}, "moon"},
        {{"--panel", "999"},
         "unknown panel \"999\"; use mine, aquarium, traffic, village or one of the ids "
         "28, 101, 102, 103, 104, 105"},
        {{"--panel", "0"}, "unknown panel \"0\""},
        {{"--seed", "-1"}, "--seed"},
        {{"--set", "online"}, "KEY=VALUE"},
        {{"--set", "onlin=true"}, "onlin"},
        {{"--set", "adUnit=x"},
         "\"adUnit\" is a group of keys in config.json; set one of them, such as \"adUnit.101=...\""},
        {{"--set", "remote=x"}, "\"remote\" is a group of keys[^\n]*\"remote\\.[a-zA-Z0-9]+=...\""},
        {{"--set", "gameDataServer=http://127.0.0.1:8470"}, "gameDataServer must end in \"/\""},
        {{"--set", "imageServer="}, "imageServer must end in \"/\""},
        // The game appends paths, which would land in the query or the fragment.
        {{"--set", "gameDataServer=http://127.0.0.1:8470/#/"}, "gameDataServer must end in \"/\""},
        {{"--set", "imageServer=http://127.0.0.1:8470/?to=/"}, "imageServer must end in \"/\""},
        {{"--set", "online=maybe"}, "online takes true or false"},
        {{"--set", "online=True"}, "online takes true or false"},
        {{"--assets", "nowhere"}, "nowhere/config.json"},
        {{"--assets", "damaged"}, "damaged/config.json"},
        {{"--assets", "deep"}, "deep/config.json\" nests"},
        {{"--script", "missing.play"}, "missing.play"},
        {{"--script", "damaged"}, "cannot read the script"},
        {{"--script", "-", "--data-dir", "file/save"}, "cannot write to \"file/save\""},
        {{"--script", "-", "--data-dir", "/proc/self"}, "cannot write to \"/proc/self\""},
        {{"--script", "-", "--data-dir", ""}, "--data-dir"},
        {{}, "no display"}};
    for (const auto& [arguments, reason] : cases) expectRefusal(command(arguments), reason);
    // A display is named here but no server is expected behind it, which has to read differently
    // from having no display at all.
    expectRefusal(command({}, {"DISPLAY=:4711"}), "cannot open the display");
}

TEST_F(LauncherProgram, TheValuesOfTheCommandLineAreQuotedInTheirMessages) {
    writeFile(folder.path("file"), "");
    // The arguments hold real control characters, while the expected texts are raw strings in
    // which "\n" is a backslash and a letter. The seed 4294967296 is 2 to the 32nd, one past the
    // largest accepted, and 961x960 is a single pixel too wide.
    const std::vector<std::pair<Words, std::string>> cases{
        {{"--script", "-", "--data-dir", "file/a\nb"}, R"(cannot write to "file/a\nb": Not a directory)"},
        {{"--size", "540x\n960"}, R"(--size takes WxH, each from 200 to 4096, not "540x\n960")"},
        {{"--size", "961x960"}, R"(--size takes an upright frame, at most as wide as it is tall, not "961x960")"},
        {{"--safe-area", "0,0,\x1b[2J"}, R"(--safe-area takes X,Y,WxH, not "0,0,\x1B[2J")"},
        {{"--seed", "7\n8"}, R"(--seed takes a whole number from 0 to 4294967295, not "7\n8")"},
        {{"--seed", "4294967296"}, R"(--seed takes a whole number from 0 to 4294967295, not "4294967296")"},
        {{"--script", "no\nscript"}, R"(cannot read the script "no\nscript")"},
        {{"--assets", "no\nassets"}, R"(cannot read "no\nassets/config.json"; are the assets built?)"},
        {{"--script", "-", "stray\n@ok"}, R"(unexpected argument "stray\n@ok")"},
        {{"--script", "-", "--colour\r"}, R"(unexpected argument "--colour\x0D")"}};
    for (const auto& [arguments, message] : cases) {
        const auto outcome = ChildProcess(command(arguments)).finish();
        EXPECT_EQ(outcome.status, 1) << message;
        // Compared in full, so that an unescaped line break or any additional line would fail the
        // test.
        EXPECT_EQ(outcome.errors, "error: " + message + '\n');
    }

    // Nor does a game played in such a folder split the lines that name its files.
    const std::string odd = folder.path("odd\n\x1b[2Jfolder/");
    // This first run makes the database in the oddly named folder, which the next step damages.
    ASSERT_EQ(ChildProcess(command({"--script", "-", "--data-dir", odd})).finish().status, 0);
    // 100 bytes is the length of the SQLite file header, so what remains begins like a database
    // but has lost its contents. The game still plays to the end with status 0 and reports the
    // loss of saving in one line.
    writeFile(odd + "scores.sqlite", readFile(odd + "scores.sqlite").substr(0, 100));
    const auto outcome = ChildProcess(command({"--script", "-", "--data-dir", odd})).finish();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors,
                testing::MatchesRegex("error: progress cannot be saved in [^\n]*odd\\\\n\\\\x1B\\[2Jfolder/"
                                      "scores.sqlite: [^\n]*\n"));
}

TEST_F(LauncherProgram, ALaunchThatCannotGoOnSaysWhyInAWindowOutsideAScript) {
    const auto display = openScreen();
    if (!display) GTEST_SKIP() << "no X server can be started here";
    const std::string lock = data + "lock";
    // A folder in the place of the lock file stops the launch, which gives the first case its
    // reason.
    fs::create_directories(lock);
    // Declared outside the table, so that the copy started by the second case goes on running and
    // holding the lock after its preparation returns.
    std::optional<ChildProcess> first;
    // The order counts, since each case starts from the state the one before it left. The third
    // runs while the first copy still holds the lock and yet expects the complaint about the
    // panel, so arguments are judged before the lock is taken. The fourth has a data folder of its
    // own, whose lock is again a folder.
    const std::vector<std::tuple<std::function<void()>, Words, std::string>> cases{
        {[] {}, {}, "prosperon/lock\" is not a regular file"},
        {[&] {
             // The folder has to go first, or the copy started next would be refused for the same
             // reason as in the first case.
             fs::remove(lock);
             first.emplace(command({"--script", "-"}));
             // An answered step shows that the copy is up and playing, so the lock is taken before
             // the second launch is tried.
             ASSERT_TRUE(first->step("wait 0.1"));
         },
         {},
         "another copy of the game is using"},
        {[] {}, {"--panel", "999"}, "unknown panel"},
        // The line is wider than the screen, and the box still fits on it.
        {[&] { fs::create_directories(folder.path(std::string(120, 'd') + "/lock")); },
         {"--data-dir", folder.path(std::string(120, 'd'))},
         "d/lock\" is not a regular file"}};
    for (const auto& [prepare, arguments, reason] : cases) {
        SCOPED_TRACE(reason);
        prepare();
        // Kept outside the loop so that the checks below see the last attempt.
        ChildProcess::Outcome outcome{};
        // On a busy machine the X server may turn the game away before it reaches the folder, which its box then tells.
        for (int attempt = 0; attempt < 3; ++attempt) {
            ChildProcess game(command(arguments, {*display}));
            const auto box = awaitBox(*display);
            ASSERT_TRUE(box) << "no message box";
            // 800 is the width of the screen that the test's X server was started with.
            EXPECT_LE(box->second, 800) << "wider than the screen";
            // The Return key dismisses the box. It has to be sent before waiting for the game,
            // which stays open as long as its box does.
            ChildProcess({"env", *display, "xdotool", "key", "--window", box->first, "Return"}).finish();
            outcome = game.finish();
            // Only a failure to reach the display is worth another attempt; any other message is
            // the answer to be checked.
            if (!outcome.errors.starts_with("error: cannot open the display")) break;
        }
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("error: [^\n]*" + reason + "[^\n]*\n"));
        // A script says it on standard error alone, and goes on to its end at once.
        Words scripted{"--script", "-"};
        scripted.insert(scripted.end(), arguments.begin(), arguments.end());
        // The same fault with a script and a display at hand: nobody presses a key here, so a box
        // would keep the game from ending.
        expectRefusal(command(scripted, {*display}), reason);
    }
}

TEST_F(LauncherProgram, ASquareFrameIsPlayedLikeAnUprightOne) {
    // A new player's first two steps, the second of which points at Expand.
    ChildProcess game(command({"--script", "-", "--size", "960x960"}));
    for (const char* step : {"tap-image buy.png", "tap-text \"Tap to start\"", "await-text \"Tap to start\" 2",
                             "tap-text \"Tap to start\"", "await-text \"Tap to start\" 2", "expect-image tutorial.png",
                             "tap-image buy-upgrade-button.png", "expect-text \"2 / 10\""}) {
        // The text after the check is evaluated only when the step has failed, so the game is not
        // finished early while the steps succeed.
        ASSERT_TRUE(game.step(step)) << step << ": " << game.finish().errors;
    }
    EXPECT_EQ(game.finish().errors, "");
}

TEST_F(LauncherProgram, TheMessageBoxEndsWithTheGame) {
    const auto display = openScreen();
    if (!display) GTEST_SKIP() << "no X server can be started here";
    // With a folder in place of the lock each launch below stops at the message box.
    fs::create_directories(data + "lock");
    // The game can act on the first two signals but gets no chance to do so on SIGKILL, where the
    // box and its helpers still have to disappear.
    for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        ChildProcess game(command({}, {*display}));
        ASSERT_TRUE(awaitBox(*display)) << "no message box";
        // Collected before the signal, because the children of a dead process are handed to
        // another parent and could no longer be found from its id.
        const std::vector<pid_t> helpers = descendantsOf(game.id());
        game.signal(signal);

        bool isBoxGone = false;
        std::vector<pid_t> left;
        // Waits up to about ten seconds, 100 rounds of 100 ms, and stops as soon as the window is
        // gone and no helper is alive.
        for (int attempt = 0; attempt < 100 && (!isBoxGone || !left.empty()); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            isBoxGone = ChildProcess({"env", *display, "xwininfo", "-name", "Prosperon"}).finish().status != 0;
            left.clear();
            std::ranges::copy_if(helpers, std::back_inserter(left), isAlive);
        }
        EXPECT_TRUE(isBoxGone) << "the box stays on the desktop";
        EXPECT_THAT(left, IsEmpty()) << "a process of the box stays";
        // Whatever is left is ended here, so that it cannot be taken for the box of the next
        // signal.
        for (const pid_t helper : left) kill(helper, SIGKILL);

        const auto outcome = game.finish();
        // A killed process is reported as 128 + 9 = 137, while after the other two signals the
        // game still ends with its own status for a refused start.
        EXPECT_EQ(outcome.status, signal == SIGKILL ? 128 + SIGKILL : 1);
        // The line is expected after SIGKILL as well, so it must be written before the box opens
        // and not once it closes.
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("error: [^\n]*prosperon/lock\" is not a regular file; "
                                                          "remove it to play\n"));
    }
}

TEST_F(LauncherProgram, TheHelpShowsEachOptionAsItIsTaken) {
    const auto help = ChildProcess(command({"--help"})).finish();
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, testing::ContainsRegex("--set KEY=VALUE +Override one value[^\n]*again for each"));
    EXPECT_THAT(help.output, testing::ContainsRegex("--data-dir DIR [^\n]*~/.local/share/prosperon"));

    // Repeated settings add up, and a key inside a group, here adUnit.201, can be set although the
    // group itself cannot.
    const auto outcome = ChildProcess(command({"--script", "-", "--set", "deviceUuid=U", "--set", "online=false",
                                               "--set", "adUnit.201=x"}))
                             .finish();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // One --set takes exactly one pair, so the second pair without its own --set is a stray
    // argument.
    expectRefusal(command({"--script", "-", "--set", "deviceUuid=U", "online=false"}), "online=false");
}

TEST_F(LauncherProgram, ASecondCopyIsRefusedUntilTheFirstHasDied) {
    // With this variable the save goes to "prosperon" directly inside the test's folder, which the
    // refusal message has to name.
    const Words elsewhere{"XDG_DATA_HOME=" + folder.path()};
    ChildProcess first(command({"--script", "-"}, elsewhere));
    ASSERT_TRUE(first.step("wait 0.1"));
    // The first copy is between two steps at this moment. Its files must hold still as well, or
    // the snapshots around the refused start would differ.
    expectRefusal(command({"--script", "-"}, elsewhere),
                  "another copy of the game is using " + engine::log::quoted(folder.path() + "prosperon"));
    EXPECT_TRUE(first.step("wait 0.1"));
    // A kill leaves no time to release anything, so the next launch succeeds only if the lock ends
    // with its process.
    EXPECT_EQ(first.kill().errors, "");

    const auto next = ChildProcess(command({"--script", "-"}, elsewhere)).finish();
    EXPECT_EQ(next.status, 0) << next.errors;
    // Two sessions are counted, the first copy and the one after its death; the refused start in
    // between must not add a third.
    EXPECT_EQ(
        sql(folder.path("prosperon/settings.sqlite"), "SELECT value FROM settings WHERE key='numberOfSessionPlayed'"),
        "2");
}

TEST_F(LauncherProgram, WhatIsPlantedInTheDataFolderIsRefusedAndReachesNothingOutsideIt) {
    // Beside the data folder, a file for links to lead to, and a folder holding what the game would write in its own.
    const std::string outside = folder.path("outside/");
    for (const char* name : {"file", "scores.sqlite", "scores-A.sqlite", "scores.sqlite-wal", "scores-A.sqlite-shm"}) {
        writeFile(outside + name, "kept");
        // Read permission alone, so that a changed mode would show in the snapshots as clearly as
        // changed contents.
        fs::permissions(outside + name, fs::perms::owner_read | fs::perms::group_read);
    }
    // A way to occupy a path: the name goes into the failure trace, and the function creates the
    // thing at the path it is given.
    struct Kind {
        std::string name;
        std::function<void(const std::string&)> plant;
    };
    std::vector<Kind> kinds{
        {"a link to a file", [&](const std::string& path) { fs::create_symlink(outside + "file", path); }},
        {"a link to a folder", [&](const std::string& path) { fs::create_directory_symlink(outside, path); }},
        {"a dangling link", [&](const std::string& path) { fs::create_symlink(outside + "missing", path); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }}};
    // A null device of the test's own, where it may make one.
    const auto plantDevice = [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)); };
    // Making a device takes a privilege that a test run often lacks, so one trial decides whether
    // this kind joins the list.
    if (plantDevice(folder.path("null")) == 0) {
        fs::remove(folder.path("null"));
        kinds.push_back({"a device", [&](const std::string& path) { ASSERT_EQ(plantDevice(path), 0); }});
    }
    const std::string& save = data;
    for (const std::string name :
         {"lock", "scores.sqlite", "scores.sqlite-wal", "scores.sqlite-shm", "scores.sqlite-journal", "settings.sqlite",
          "settings.sqlite-wal", "settings.sqlite-shm", "settings.sqlite-journal", "host.log", "host.log.1",
          "BinaryDatabase/scores-A.sqlite", "BinaryDatabase/scores.sqlite-wal", "BinaryDatabase"}) {
        // There are three forms of message. The folder itself is called not a real folder; a name
        // inside it is quoted on its own, so "BinaryDatabase/scores-A.sqlite" gives a folder that
        // holds "scores-A.sqlite"; any other name is shown by its path.
        const std::string reason =
            name == "BinaryDatabase"     ? "prosperon/BinaryDatabase\" is not a real folder; remove it to play"
            : name.starts_with("Binary") ? "prosperon/BinaryDatabase\" holds \"" + name.substr(name.find('/') + 1) +
                                               "\", which is not a regular file; remove it to play"
                                         : "prosperon/" + name + "\" is not a regular file; remove it to play";
        for (const auto& [kind, plant] : kinds) {
            // A real folder is what belongs under this name, so there would be nothing to refuse.
            if (name == "BinaryDatabase" && kind == "a folder") continue;
            SCOPED_TRACE(name + " as " + kind);
            fs::remove_all(save);
            // Makes the save folder and, for a name inside BinaryDatabase, that folder too, but
            // leaves the last part of the path free for planting.
            fs::create_directories(fs::path(save + name).parent_path());
            plant(save + name);
            // The outside folder lies within the test's folder, so the snapshots also prove that
            // nothing was written, created or changed through a link.
            expectRefusal(command({"--script", "-"}), reason);
        }
    }

    // The data folder itself may be a link, and what the game makes there is taken at the next launch.
    fs::remove_all(save);
    // The path ends in "/", so its parent path is the same name without the slash, which is the
    // form needed to create the link there. The target may be missing when a link is made and
    // follows on the next line.
    fs::create_directory_symlink(folder.path("real"), fs::path(save).parent_path());
    fs::create_directory(folder.path("real"));
    for (int launch = 0; launch < 2; ++launch) {
        const auto outcome = ChildProcess(command({"--script", "-"})).finish();
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.errors, "");
    }
    EXPECT_TRUE(fs::is_regular_file(folder.path("real/BinaryDatabase/scores.sqlite")));
    EXPECT_TRUE(fs::is_regular_file(folder.path("real/host.log")));

    // What a kill leaves beside the save and the settings is theirs, and is played on.
    ChildProcess killed(command({"--script", "-"}));
    ASSERT_TRUE(killed.step("wait 0.1"));
    EXPECT_EQ(killed.kill().errors, "");
    for (const char* store : {"scores.sqlite", "settings.sqlite"}) {
        // SQLite removes these two files when the last connection closes in order, so after a kill
        // they are still there. The next launch must accept them as plain files, unlike the
        // planted ones above.
        ASSERT_TRUE(fs::is_regular_file(save + store + "-wal")) << store;
        ASSERT_TRUE(fs::is_regular_file(save + store + "-shm")) << store;
    }
    const auto next = ChildProcess(command({"--script", "-"})).finish();
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(next.errors, "");
    // Two launches through the link, the killed one and this last one make four sessions, so the
    // killed session was kept too.
    EXPECT_EQ(sql(save + "settings.sqlite", "SELECT value FROM settings WHERE key='numberOfSessionPlayed'"), "4");
}

TEST_F(LauncherProgram, WhatTakesTheLogsPlaceDuringPlayIsLeftAloneInOneLineAndPlayGoesOn) {
    // In a folder whose name would split the error line and reach the terminal as an escape.
    const std::string odd = folder.path("odd\n\x1b[2Jfolder/");
    // The same folder as the game has to print it: the doubled backslashes stand for single ones
    // in the text, followed by ordinary letters.
    const std::string shownOdd = folder.path("odd\\n\\x1B[2Jfolder/");
    const std::string outside = folder.path("outside");
    // Longer than a full log, so that a size read through the link would ask for the log to be replaced.
    const std::string outsideBytes(600 * 1024, 'o');
    // The flag decides whether the log is filled up first, the third member is the name to take
    // over and the last is what to put there.
    struct Case {
        std::string name;
        bool isLogFull;
        std::string swapped;
        fs::file_type planted;
    };
    for (const auto& [name, isLogFull, swapped, planted] :
         {Case{"host.log as a pipe that nobody reads", false, "host.log", fs::file_type::fifo},
          {"host.log as a link", false, "host.log", fs::file_type::symlink},
          {"host.log.1 as a link when the log is full", true, "host.log.1", fs::file_type::symlink},
          {"host.log.1 as a pipe when the log is full", true, "host.log.1", fs::file_type::fifo}}) {
        SCOPED_TRACE(name);
        fs::remove_all(odd);
        writeFile(outside, outsideBytes);
        ChildProcess game(command({"--script", "-", "--data-dir", odd}));
        // The log exists once this step is answered, so the swap below happens under a running
        // game.
        ASSERT_TRUE(game.step("wait 1"));
        // So full that the next call begins a new log.
        constexpr std::uintmax_t kFull = 512 * 1024;
        // Ten bytes of room are fewer than a log line needs, as the class name at its start is
        // already longer.
        if (isLogFull) writeFile(odd + "host.log", std::string(kFull - 10, 'f'));
        // For host.log.1 there may be nothing to remove, which is no error here.
        fs::remove(odd + swapped);
        if (planted == fs::file_type::fifo) {
            ASSERT_EQ(mkfifo((odd + swapped).c_str(), 0644), 0);
        } else {
            fs::create_symlink(outside, odd + swapped);
        }
        // The quit panel asks the host about each game it offers, as it opens and again as it closes.
        for (const char* step : {"back", "back", "back", "back", "expect-text Free"}) ASSERT_TRUE(game.step(step));
        const auto outcome = game.finish();

        EXPECT_EQ(outcome.status, 0);
        // Several calls run into the planted name during the steps above, yet a single line is
        // expected for the whole run.
        EXPECT_EQ(outcome.errors, "error: cannot write \"" + shownOdd + swapped + "\": not a regular file\n");
        EXPECT_EQ(readFile(outside), outsideBytes);
        EXPECT_EQ(fs::symlink_status(odd + swapped).type(), planted);
        // Nothing was moved in the place of the log before it, nor through the planted name.
        if (isLogFull) {
            // The log may be begun again or left as it was, but it must not grow past its limit
            // because the move was refused.
            EXPECT_LT(fs::file_size(odd + "host.log"), kFull);
        } else {
            // Asks about the name itself without following it, so a link that leads nowhere would
            // be noticed too.
            EXPECT_FALSE(fs::exists(fs::symlink_status(odd + "host.log.1")));
        }
    }
}

TEST_F(LauncherProgram, ABadStepEndsTheScriptWithItsLineNumber) {
    // The comment and the blank line count as lines, which makes "tap 10" with its missing second
    // number the fifth. Windows line ends and a comment after a step are accepted.
    writeFile(folder.path("bad.play"),
              "# A comment\n \t\r\nwait 0.1  # and another\r\nrepeat 2 wait 0.1\ntap 10\nshot never.png\n");
    const auto outcome = ChildProcess(command({"--script", "bad.play"})).finish();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "error: script line 5: an argument is missing\n");
    // Only the two steps played are answered: neither the comment, the blank line nor the bad step.
    EXPECT_THAT(outcome.output, testing::EndsWith("\n@ok\n"));
    // A repeat is answered once, however often it plays its step: one answer for the wait and one
    // for the repeat.
    EXPECT_EQ(std::ranges::count(GameApplication::componentsSeparatedByString(outcome.output, "\n"), "@ok"), 2);
    EXPECT_FALSE(fs::exists(folder.path("never.png")));
}

TEST_F(LauncherProgram, AScriptIsReadWithinBoundsAndNoneOfItsBytesReachTheTerminalRaw) {
    struct Case {
        std::string script, errors;
    };
    // A megabyte of zero bytes without a line end, far over the 4096 bytes that a line may have.
    const std::string longLine(1 << 20, '\0');
    // A byte order mark at the start is skipped. In the last two cases the quit ends the script
    // before the unknown step after it is judged, and it does so inside the nested repeats too,
    // which would otherwise ask for 10 to the 14th rounds.
    for (const auto& [script, errors] :
         {Case{"\xEF\xBB\xBFwait 0.1\n", ""},
          {"wait 0.1\n" + longLine, "error: script line 2: a line is longer than 4096 bytes\n"},
          {"jump\x1b]0;owned\x07\n", "error: script line 1: unknown step \"jump\\x1B]0;owned\\x07\"\n"},
          {"wait \"\x1b[2J\\\\\"\n", "error: script line 1: \"\\x1B[2J\\\\\" is no number\n"},
          {"expect-text \"\xc3\xa9\r\"\n", "error: script line 1: text \"\\xC3\\xA9\\x0D\" is shown 0 times\n"},
          {"quit\njump\n", ""},
          {"repeat 10000000 repeat 10000000 quit\njump\n", ""}}) {
        writeFile(folder.path("steps.play"), script);
        const auto outcome = ChildProcess(command({"--script", "steps.play"})).finish();
        // The script is cut to 40 bytes for the failure message, since one of them is a megabyte
        // long.
        EXPECT_EQ(outcome.errors, errors) << script.substr(0, 40);
        EXPECT_EQ(outcome.status, errors.empty() ? 0 : 1);
    }
}

TEST_F(LauncherProgram, AShotOrADumpReplacesNothingButAPlainFile) {
    const std::string planted = folder.path("planted/");
    writeFile(planted + "file", "kept");
    fs::create_symlink(planted + "file", planted + "link");
    fs::create_symlink(planted + "missing", planted + "dangling");
    ASSERT_EQ(mkfifo((planted + "pipe").c_str(), 0644), 0);
    fs::create_directory(planted + "folder");
    // A null device of the test's own, where it may make one.
    const bool hasDevice = mknod((planted + "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const auto before = everything(planted);
    // Looks at the name itself, so a link is reported as a link and not as what it leads to.
    const auto kindOf = [](const std::string& path) { return fs::symlink_status(path).type(); };
    const std::map<std::string, fs::file_type> kinds{{"link", fs::file_type::symlink},
                                                     {"dangling", fs::file_type::symlink},
                                                     {"pipe", fs::file_type::fifo},
                                                     {"folder", fs::file_type::directory},
                                                     {"null", fs::file_type::character}};
    for (const std::string step : {"shot", "dump"}) {
        for (const auto& [name, kind] : kinds) {
            if (name == "null" && !hasDevice) continue;
            SCOPED_TRACE(step + " over " + name);
            // Nobody reads the pipe, so opening it to write would wait for ever.
            writeFile(folder.path("steps.play"), step + " planted/" + name + "\nwait 1\n");
            const auto outcome = ChildProcess(command({"--script", "steps.play"})).finish();
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.errors, "error: script line 1: cannot write " + engine::log::quoted(planted + name) +
                                          ", which is not a plain file\n");
            // The wait that follows in the script must not be played either, so no step at all is
            // answered.
            EXPECT_THAT(outcome.output, Not(HasSubstr("@ok")));
            EXPECT_EQ(kindOf(planted + name), kind);
            // Covers what the links lead to: "file" keeps its text, and "missing" is not created
            // through the dangling link.
            EXPECT_TRUE(everything(planted) == before);
        }
    }

    // A plain file is replaced, and a new name made, as ever.
    writeFile(folder.path("steps.play"), "shot planted/file\ndump planted/new.json\n");
    const auto outcome = ChildProcess(command({"--script", "steps.play"})).finish();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // The name held the text "kept" before, which is no picture, so loading it as one shows that
    // the shot really replaced it.
    EXPECT_TRUE(engine::Image::load(planted + "file"));
    EXPECT_NO_THROW(nlohmann::json::parse(readFile(planted + "new.json")));
    EXPECT_EQ(kindOf(planted + "link"), fs::file_type::symlink);
}

TEST_F(LauncherProgram, ANameWithANulByteIsABadStepAndLeavesTheFileAlone) {
    for (const std::string step : {"shot", "dump"}) {
        writeFile(folder.path("kept"), "as it was");
        // The zero is appended as a character because a literal would be cut off at it. Handed to
        // the system as a C string, this name would end there too and mean the existing file
        // "kept".
        writeFile(folder.path("steps.play"), step + " kept" + '\0' + ".x\nwait 1\n");
        const auto outcome = ChildProcess(command({"--script", "steps.play"})).finish();
        EXPECT_EQ(outcome.status, 1) << step;
        EXPECT_EQ(outcome.errors, "error: script line 1: \"kept\\x00.x\" holds a NUL byte\n");
        EXPECT_THAT(outcome.output, Not(HasSubstr("@ok")));
        EXPECT_EQ(readFile(folder.path("kept")), "as it was");
    }
}

TEST_F(LauncherProgram, AServerCanNeitherAnswerStepsNorSendEscapesToTheTerminal) {
    LoopbackServer server;
    // Printed as it is, this body would put a line of its own reading "@ok" into the output, which
    // is just how a played step is answered.
    server.answerWith({.body = "\n@ok\n\x1b]0;owned\x07\x1b[2J\\\"@ok"});
    ChildProcess game(
        command({"--script", "-", "--set", "gameDataServer=" + server.address(), "--set", "deviceUuid=U"}));
    // The start-up sends a report, whose answer comes in while the script plays.
    int steps = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Each round plays one short step until the server's answer has been printed, or 20 seconds
    // have passed on a clock that changes of the system time do not move.
    while (game.output().find("owned") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(game.step("wait 0.1"));
        ++steps;
    }
    const auto outcome = game.finish();
    EXPECT_EQ(outcome.errors, "");

    const auto lines = GameApplication::componentsSeparatedByString(outcome.output, "\n");
    // One answer for each step played and none more, so the one inside the server's text was not
    // taken for a line.
    EXPECT_EQ(std::ranges::count(lines, "@ok"), steps);
    EXPECT_THAT(lines, Contains(R"(server answered: "\n@ok\n\x1B]0;owned\x07\x1B[2J\\\"@ok")"));
    EXPECT_EQ(outcome.output.find_first_of("\x1b\x07"), std::string::npos);
}

TEST_F(LauncherProgram, PlaysAScriptToItsQuitAndKeepsTheAttributionKeyToItself) {
    ChildProcess game(command({"--script", "-", "--size", "300x500", "--set", "attributionKey=SECRET"}));
    for (const char* step : {"wait 1", "shot frame.png", "dump frame.json", "quit"})
        ASSERT_TRUE(game.step(step)) << step;
    // The step gets no answer, because the game has ended at the quit.
    EXPECT_FALSE(game.step("wait 1"));
    const auto outcome = game.finish();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");

    const engine::Image shot = engine::Image::load(folder.path("frame.png")).value();
    EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(300, 500));
    const auto dump = nlohmann::json::parse(readFile(folder.path("frame.json")));
    // The dump lists fewer nodes than are alive, so the two numbers must not be expected to match.
    EXPECT_GT(dump.at("liveNodes"), dump.at("nodes").size());
    EXPECT_EQ(dump.at("nodes").at(0).at("box").size(), 4u);

    // The log shows that the attribution library was really started, so the key is missing from
    // output and files by design of the run and not because nothing used it.
    EXPECT_THAT(readFile(data + "host.log"), HasSubstr("TenjinManager.initTenjin"));
    EXPECT_THAT(outcome.output, Not(HasSubstr("SECRET")));
    // Searches the raw bytes of the regular files in the folder, databases and dump included, and
    // so also finds a key stored under an unexpected name.
    for (const auto& [file, entry] : everything()) EXPECT_EQ(entry.second.find("SECRET"), std::string::npos) << file;
}

class LauncherSteps : public GameTest {
protected:
    /// A node over the whole game that counts the touches and back keys which reach it.
    void countInput() {
        // The highest order there is puts the probe in front of the rest of the scene.
        Node* probe = director().runningScene()->addChild(Node::create(), std::numeric_limits<int>::max());
        // The comparison holds from the first touch on, so counting and claiming the touch happen
        // in one expression.
        probe->addTouchListener({.began = [this](const Touch&) { return ++inputs > 0; }});
        director().addKeyListener(probe, [this](KeyCode) { ++inputs; });
    }

    /// An interstitial, since the game has no part in one.
    void showVideo() {
        engine::jni::callStatic("org/hostapp/cpp/FirebaseManager", "loadInterstitialAd", "unit");
        // Loading takes its time on the host, so the game has to run on before the video can be
        // shown.
        play("wait 1");
        engine::jni::callStatic("org/hostapp/cpp/FirebaseManager", "showInterstitialAd");
        play("await-text \"Stand-in for a video ad\" 0.1");
    }

    /// Each step is refused with a complaint that holds its text.
    void expectRefused(std::initializer_list<std::pair<const char*, const char*>> steps) {
        for (const auto& [step, complaint] : steps) {
            const std::string line = step;
            // Each step is played alone, so one that is wrongly accepted does not hide the ones
            // after it.
            EXPECT_THAT([&] { play(line); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint))) << line;
        }
    }

    int inputs = 0;
};

TEST_F(LauncherSteps, EachKindOfBadStepIsNamed) {
    launch();
    // Both 1e99, which a double can hold, and 1e999, which it cannot, get the same kind of
    // complaint. The limit applies in both directions, while a wait has the further rule that it
    // may not be negative.
    expectRefused({{"jump", "unknown step \"jump\""},
                   {"poke-text Free", "unknown step"},
                   {"wait soon", "\"soon\" is no number"},
                   {"wait 1e99",
                    "\"1e99\" is out of range: no number may lie beyond "
                    "10000000 either way"},
                   {"tap 5 -10000001", "\"-10000001\" is out of range"},
                   {"wait 1e999", "\"1e999\" is out of range"},
                   {"wait -1", "negative"},
                   {"back twice", "too many"},
                   {"drag 1 2 3 4", "missing"},
                   {"panel moon", "unknown panel"},
                   {"shot /proc/shot.png", "cannot write"},
                   {"expect-no-text \"Free gift", "quote"},
                   {"wait 0 \"", "quote"},
                   {"tap-image none.png", "shown 0 times"},
                   {"await-text Never 0.1", "shown 0 times"}});
}

TEST_F(LauncherSteps, ACountIsWrittenInDigitsAndZeroMeansNoneIsShown) {
    launch();
    // A new player sees one business, Juice Bar, with one buy button, and taps nothing here.
    countInput();
    // Leading zeros are allowed, so "01" is one and "00" is none. The repeat of zero rounds must
    // not tap, which the input count shows.
    play(R"(expect-text "Juice Bar" 1
            expect-text "No Such Business" 0
            expect-image buy.png 01
            expect-image nothing.png 00
            repeat 0 tap-text "Juice Bar")");
    EXPECT_EQ(inputs, 0);
    // A count is digits alone: each of these would read as 0 or 1 otherwise, and pass or play nothing.
    constexpr const char* kNoCount = "is no whole number: a count is one or more digits";
    // As a floating-point number 1e-400 would round to zero, and "expect-text X" with that count
    // would pass because no X is shown. The refusals of "0" for a tap are a separate rule, as
    // matches are numbered from 1.
    expectRefused({{"expect-text \"Juice Bar\" 0", "text \"Juice Bar\" is shown 1 times"},
                   {"expect-image buy.png 0", "picture \"buy.png\" is shown 1 times"},
                   {"expect-text \"Juice Bar\" 1.9", "\"1.9\" is no whole number"},
                   {"expect-image buy.png 0.5", "\"0.5\" is no whole number"},
                   {"tap-text \"Juice Bar\" 1.9", "\"1.9\" is no whole number"},
                   {"expect-text \"Juice Bar\" -1", kNoCount},
                   {"expect-text X 1e-400", kNoCount},
                   {"expect-text \"Juice Bar\" 1e0", kNoCount},
                   {"expect-image buy.png 1.0", kNoCount},
                   {"expect-text X -0", kNoCount},
                   {"expect-text X \" 0\"", kNoCount},
                   {"expect-text X \"\"", kNoCount},
                   {"tap-text \"Juice Bar\" +1", kNoCount},
                   {"repeat 1e-400 wait 1", kNoCount},
                   {"repeat 1e3 wait 0", kNoCount},
                   // Far too long for any integer, or 2 to the 64th and 1, which would wrap to a match.
                   {"expect-text X 99999999999999999999999999999999", "is out of range"},
                   {"expect-text \"Juice Bar\" 18446744073709551617", "is out of range"},
                   {"repeat 10000001 wait 0", "\"10000001\" is out of range: no number may lie beyond 10000000"},
                   {"tap-text \"Juice Bar\" 0", "matches are counted from 1"},
                   {"tap-text \"Juice Bar\" 00", "matches are counted from 1"},
                   {"repeat 1.5 wait 1", "\"1.5\" is no whole number"},
                   // What a repeat would play is a bad step even when it is played no time at all.
                   {"repeat 0 tap-txt X", "unknown step \"tap-txt\""},
                   {"repeat 0 tap 10", "an argument is missing"},
                   {"repeat 0 repeat 2 expect-text X 1.9", "\"1.9\" is no whole number"},
                   {"repeat 0 await-text X 1 2", "too many arguments"}});
    EXPECT_EQ(inputs, 0);
}

TEST_F(LauncherSteps, TimeInTheBackgroundReachesTheWallClockAndNoFrame) {
    launch();
    countInput();
    int ticks = 0;
    // Fires once for each second of game time, which makes the time that frames were given
    // countable.
    director().runningScene()->schedule("tick", 1, [&] { ++ticks; });
    const auto start = engine::wall_clock::now();
    play(R"(background
            wait 100
            tap 10 10
            back
            foreground
            wait 1)");
    // The clock moves by the script's own seconds, 100 in the background and 1 after it, so it can
    // be compared exactly. The scene ticks once, for the last second, and the tap and the back key
    // sent in the background are dropped.
    EXPECT_EQ(engine::wall_clock::now() - start, 101);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(inputs, 0);
}

TEST_F(LauncherSteps, TheStandInVideoTakesAllInputUntilItEndsOrIsClosed) {
    launch();
    countInput();
    showVideo();
    play(R"(tap 270 480
            wait 2
            expect-text "Ends in 1 s"
            wait 1
            expect-no-text Stand-in*)");
    showVideo();
    play(R"(back
            expect-no-text Stand-in*)");
    EXPECT_EQ(inputs, 0);
    play("tap 270 480");
    // The same tap as before now reaches the probe, which shows that the zero above came from the
    // video and not from a probe that hears nothing.
    EXPECT_EQ(inputs, 1);
}

}  // namespace
}  // namespace test
