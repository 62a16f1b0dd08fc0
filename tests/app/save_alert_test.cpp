// The alert that tells the player that progress cannot be saved: its text on every screen, and its advice.

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/alert_view.h"
#include "app/save_notice.h"
#include "engine/render/image.h"
#include "tests/support/child_process.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// One run of the layout test. The folder is put behind the path of the test's data folder, and the
// name becomes the last part of the test's name.
struct LongFolder {
    Screen screen;
    /// Below the test's own folder.
    const char* folder;
    const char* name;

    // googletest finds this by its name and prints the case's short name with it, where it would
    // otherwise print the bytes of the struct.
    friend void PrintTo(const LongFolder& folder, std::ostream* stream) { *stream << folder.name; }
};

class SaveAlert : public GameTest, public testing::WithParamInterface<LongFolder> {};

// googletest allows only letters, digits and underscores in such a name and wants each to be
// unique in the suite, so the names in the list below have to keep to that.
std::string folderName(const testing::TestParamInfo<LongFolder>& folder) {
    return folder.param.name;
}

// A damaged save in a folder with a long name, or one too long for the save to be opened at all: the text's ink, found
// as what hiding the text changes, must lie in the window and off the title and the button.
TEST_P(SaveAlert, TheTextStaysInItsWindowClearOfTheTitleAndTheButton) {
    const auto& [screen, folder, name] = GetParam();
    options.frameSize = screen.frame;
    options.safeArea = screen.safeArea;
    // Each folder in the list begins with a slash, so plain appending gives a path below the data
    // folder.
    options.dataFolder += folder;
    fs::create_directories(options.dataFolder);
    // These 115 bytes begin like a SQLite database but go on with question marks, so SQLite does
    // not accept the file. It has to be there before launch(), so that the game meets a damaged
    // save when it starts.
    writeFile(options.dataFolder + "/scores.sqlite", "SQLite format 3" + std::string(100, '?'));
    launch();
    play("wait 0.1");
    EXPECT_THAT(errors.take(), HasSubstr("progress cannot be saved"));

    ASSERT_NE(onHud<AlertView>(), nullptr);
    Label* text = nullptr;
    Rect window;
    Rect title;
    Rect button;
    // The nodes are told apart by what they show: the text by a phrase in it, the title by its
    // exact wording, the window and the button by how their image's path ends. If several nodes
    // match, the last one counts.
    for (const ShownNode& shown : launcher->shownNodes()) {
        if (shown.label && shown.label->text().find("scores.sqlite in ") != std::string::npos) text = shown.label;
        if (shown.label && shown.label->text() == SaveNotice::kTitle) title = shown.box;
        if (shown.sprite && shown.sprite->image().ends_with("bg-sub-window-back.png")) window = shown.box;
        if (shown.sprite && shown.sprite->image().ends_with(kAlertButtonImage)) button = shown.box;
    }
    // A node that was not found leaves a null pointer or an empty box. The test must stop here
    // then, as the text is used below and an empty box would make the checks on ink meaningless.
    ASSERT_TRUE(text && !window.isEmpty() && !title.isEmpty() && !button.isEmpty());
    // Still readable on the screen it is on.
    EXPECT_GE(text->fontSize(), 18 * deviceScale());

    // No script step runs between the two captures, so the hidden text is the only change that the
    // test makes to the picture.
    const Image shown = director().capture();
    text->setVisible(false);
    const Image hidden = director().capture();
    int inked = 0;
    int outside = 0;
    int overTitle = 0;
    int overButton = 0;
    for (int row = 0; row < shown.height; ++row) {
        for (int column = 0; column < shown.width; ++column) {
            if (shown.at(column, row) == hidden.at(column, row)) continue;
            // Image rows count from the top but the boxes count from the bottom, so the row is
            // turned over, and the half moves the point to the pixel's centre. In an image 960
            // high, row 0 gives 959.5 and row 959 gives 0.5.
            const Vec2 point{static_cast<float>(column) + 0.5f, static_cast<float>(shown.height - row) - 0.5f};
            ++inked;
            // contains() answers with a bool, which adds 0 or 1 to the count.
            outside += !window.contains(point);
            overTitle += title.contains(point);
            overButton += button.contains(point);
        }
    }
    // Without a least amount of ink, a text that was not drawn at all would pass the three checks
    // for zero below.
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(overTitle, 0);
    EXPECT_EQ(overButton, 0);
}

// Has no blank at which a line could break, so the text can only fit if it is also broken inside
// the path.
constexpr const char* kWithoutBlanks = "/prosperon-saves-of-the-whole-family-2026/and-one-more-folder-below-them";
/// Longer than any path that the save takes.
constexpr const char* kVeryLong =
    "/first-folder-of-a-very-deep-tree-of-folders-for-the-saves/second-folder-of-a-very-deep-tree-of-folders"
    "/third-folder-of-a-very-deep-tree-of-folders-for-the-saves/fourth-folder-of-a-very-deep-tree-of-folders"
    "/fifth-folder-of-a-very-deep-tree-of-folders-for-the-saves/sixth-folder-of-a-very-deep-tree-of-folders"
    "/seventh-folder-of-a-very-deep-tree-of-folders-for-saves/eighth-folder-of-a-very-deep-tree-of-folders"
    "/ninth-folder-of-a-very-deep-tree-of-folders-for-the-saves/tenth-folder-of-a-very-deep-tree-of-folders";
// Has blanks inside the folder names, so lines may break in the middle of a name.
constexpr const char* kWithBlanks =
    "/Saved Games Of The Whole Family/Prosperon Saves For Every Day Of The Week/One More Folder Below";

// The same folders are tried on a small and on a tall screen, as the room for the text differs.
// One case also has a safe area that is smaller than its frame.
INSTANTIATE_TEST_SUITE_P(
    SaveNotice, SaveAlert,
    testing::Values(LongFolder{{"", {540, 960}, std::nullopt}, kWithoutBlanks, "Solid540x960"},
                    LongFolder{{"", {540, 960}, std::nullopt}, kWithBlanks, "Blanks540x960"},
                    LongFolder{{"", {540, 960}, std::nullopt}, kVeryLong, "VeryLong540x960"},
                    LongFolder{{"", {720, 1280}, Rect{{0, 80}, {720, 1120}}}, kWithoutBlanks, "SolidHomeBar720x1280"},
                    LongFolder{{"", {1080, 2400}, std::nullopt}, kWithoutBlanks, "Solid1080x2400"},
                    LongFolder{{"", {1080, 2400}, std::nullopt}, kWithBlanks, "Blanks1080x2400"}),
    folderName);

struct Home {
    const char* name;
    /// Both below the test's own folder.
    const char* home;
    const char* data;
    /// With "<test>" for the test's own folder.
    const char* shown;

    friend void PrintTo(const Home& home, std::ostream* stream) { *stream << home.name; }
};

/// Puts back the home folder of the process, which the test changes.
class SaveAlertHome : public GameTest, public testing::WithParamInterface<Home> {
protected:
    // An empty optional means that HOME was not set at all, which differs from an empty HOME, so
    // the variable is removed again in that case.
    ~SaveAlertHome() override { homeBefore_ ? setenv("HOME", homeBefore_->c_str(), 1) : unsetenv("HOME"); }

    // Initialised while the fixture is built, and so before the test's body calls setenv(). The
    // value is copied into a string because a later setenv() may invalidate what getenv()
    // returned.
    const std::optional<std::string> homeBefore_ = [] {
        const char* home = std::getenv("HOME");
        return home ? std::optional<std::string>(home) : std::nullopt;
    }();
};

// The alert names the folder of a damaged save from the home folder, but only from a folder of the home.
TEST_P(SaveAlertHome, NamesTheFolderFromTheHomeFolderOnlyBelowIt) {
    const auto& [name, home, data, shown] = GetParam();
    std::string top = scratch.path();
    // The folders of the cases begin with a slash. A second one from the test's folder would stand
    // in the path and spoil the comparison with the wanted text.
    if (top.ends_with('/')) top.pop_back();
    setenv("HOME", (top + home).c_str(), 1);
    options.dataFolder = top + data;
    fs::create_directories(options.dataFolder);
    writeFile(options.dataFolder + "/scores.sqlite", "SQLite format 3" + std::string(100, '?'));
    launch();
    play("wait 0.1");
    EXPECT_THAT(errors.take(), HasSubstr("progress cannot be saved"));
    // The full stop and the blank mark the end of the folder, so that a longer path which merely
    // begins like the wanted one does not match.
    std::string wanted = "scores.sqlite in " + std::string(shown) + ". ";
    if (wanted.find("<test>") != std::string::npos) wanted.replace(wanted.find("<test>"), 6, top);
    std::vector<std::string> texts;
    for (const ShownNode& node : launcher->shownNodes()) {
        if (node.label && node.label->text().find("scores.sqlite in ") != std::string::npos)
            texts.push_back(node.label->text());
    }
    // Exactly one label may name the file, and it must hold the wanted text.
    EXPECT_THAT(texts, ElementsAre(HasSubstr(wanted)));
}

// "/ann2/x" begins with the same letters as the home "/ann" but is not below it, so comparing
// beginnings alone would wrongly shorten it. A slash at the end of HOME must make no difference,
// and a folder above the home is named in full.
INSTANTIATE_TEST_SUITE_P(SaveNotice, SaveAlertHome,
                         testing::Values(Home{"BelowIt", "/ann", "/ann/x", "~/x"},
                                         Home{"BelowItNamedWithItsSlash", "/ann/", "/ann/x", "~/x"},
                                         Home{"BesideIt", "/ann", "/ann2/x", "<test>/ann2/x"},
                                         Home{"AboveIt", "/ann/x", "/ann", "<test>/ann"}),
                         [](const testing::TestParamInfo<Home>& home) { return std::string(home.param.name); });

// Each cause in a game of its own, without the superuser's capabilities, so that a file's mode binds it.
TEST(SaveAdvice, TheAlertSaysWhatIsWrongAndWhatToDo) {
    // The file is the database that prepare() spoils, given by its path. In the advice a star
    // stands for any text, such as the folder, which differs from run to run.
    struct Case {
        const char* cause;
        const char* file;
        std::function<void(const std::string& file)> prepare;
        const char* advice;
    };
    // Keeps only the first 100 bytes of a database that a game has written, so everything behind
    // them is lost.
    const auto damage = [](const std::string& file) { writeFile(file, readFile(file).substr(0, 100)); };
    const auto forbid = [](const std::string& file) { fs::permissions(file, fs::perms::none); };
    const auto lock = [](const std::string& file) { fs::permissions(file, fs::perms::owner_read); };
    // Another program keeps the file to itself, so that SQLite cannot even read it.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> holder(nullptr, sqlite3_close);
    // In exclusive locking mode SQLite keeps its lock after the COMMIT until the connection
    // closes, so holder has to keep the connection open while the game runs in its own process.
    // The handle goes to holder before anything else is done, since sqlite3_open() usually gives
    // one that needs closing even when it fails.
    const auto hold = [&holder](const std::string& file) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        holder.reset(connection);
        sqlite3_exec(connection, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
    };
    for (const auto& [cause, file, prepare, advice] : {
             Case{"damaged", "scores.sqlite", damage, "The save is damaged, and is kept as it is: scores.sqlite in *"},
             {"mode 000", "scores.sqlite", forbid,
              "The game is not allowed to read the save: scores.sqlite in *. Allow reading*"},
             {"settings read-only", "settings.sqlite", lock,
              "The settings are read-only: settings.sqlite in *. Allow writing to them, then start the game again."},
             {"settings mode 000", "settings.sqlite", forbid,
              "The game is not allowed to read the settings: settings.sqlite in *. Allow reading and writing them,*"},
             {"settings unopened", "settings.sqlite", hold,
              "The settings could not be opened, and are kept as they are: settings.sqlite in *"},
         }) {
        SCOPED_TRACE(cause);
        const TemporaryFolder data;
        const std::string path = data.path(file);
        // The first game creates the databases and must have ended well before prepare() changes
        // one of them, because damage, forbid and lock all need a file that exists.
        ChildProcess first(gameCommand({"--script", "-", "--data-dir", data.path()}));
        first.send("wait 0.1\n");
        ASSERT_EQ(first.finish().status, 0);
        prepare(path);

        // Only the superuser has capabilities to give up.
        std::vector<std::string> command;
        // setpriv goes in front of the game's command and empties the sets from which a program
        // run by root would get its capabilities. Root could otherwise read a file of mode 000,
        // and the alert would not appear. For other users the command stays just the game.
        if (geteuid() == 0) command = {"setpriv", "--bounding-set=-all", "--inh-caps=-all"};
        for (const std::string& word : gameCommand({"--script", "-", "--data-dir", data.path()}))
            command.push_back(word);
        ChildProcess game(command);
        game.send("wait 0.1\nexpect-text \"" + std::string(advice) + "\"\nexpect-no-text \"*space*\"\n");
        const ChildProcess::Outcome outcome = game.finish();
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(outcome.errors, HasSubstr("error: progress cannot be saved in " + path));
        // Closes the connection that hold() opened, which frees the lock; for the other causes
        // holder is null and nothing happens. Both steps come while the case's temporary folder
        // still exists.
        holder.reset();
        fs::permissions(path, fs::perms::owner_all);
    }
}

}  // namespace
}  // namespace test
