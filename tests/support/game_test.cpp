/*
 * Sets up a data folder and options for a game without a window, launches it, and gives tests the
 * means to drive and inspect it. What is prepared goes into `options` and the files of the data
 * folder, from which `launch` builds the launcher. After that, `play` and `awaitOutside` move the
 * game on, while sounds gather in `sounds_` through an observer and host calls are read back from
 * a log file.
 */
#include "tests/support/game_test.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "host/script_runner.h"

namespace test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

GameTest::GameTest() {
    options.assetsFolder = host::programFolder() + "/assets";
    options.dataFolder = scratch.path("data");
    options.script = "-";
    options.seed = 1;
    // Must come before the setting is stored, as SQLite creates a file but not its folder.
    fs::create_directory(options.dataFolder);
    storeSetting("userDomainIdKey", "1");
}

GameTest::~GameTest() = default;

void GameTest::configure(const std::string& key, const std::string& value) {
    options.overrides.push_back(key + '=' + value);
}

// Creates the table if need be, so it works before the game has made the file. The primary key
// lets REPLACE overwrite an earlier value.
void GameTest::storeSetting(const std::string& key, const std::string& value) {
    sql(options.dataFolder + "/settings.sqlite",
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT);"
        "REPLACE INTO settings VALUES('" +
            key + "', '" + value + "')");
}

std::string GameTest::storedSetting(const std::string& key) {
    return sql(options.dataFolder + "/settings.sqlite", "SELECT value FROM settings WHERE key='" + key + "'");
}

std::string GameTest::ownAsset(const std::string& asset) {
    const std::string copy = scratch.path("assets");
    // Copies on the first call alone; later ones find the folder already switched, and so keep
    // what the test has changed in it.
    if (options.assetsFolder != copy) fs::copy(options.assetsFolder, copy, fs::copy_options::recursive);
    options.assetsFolder = copy;
    return copy + '/' + asset;
}

void GameTest::launch() {
    static bool hasLaunched = false;
    // The flag is set as it is read, so a second launch in the process throws, even from another
    // test.
    if (std::exchange(hasLaunched, true)) throw std::logic_error("a process has one launch; run this test with ctest");
    // Set before the launcher is built, so sounds from its start are caught too.
    audio::setObserver([this](const std::string& file) { sounds_.push_back(fs::path(file).filename()); });
    launcher = std::make_unique<host::Launcher>(options);
}

std::string GameTest::save(const std::string& statements) {
    const std::string file = options.dataFolder + "/scores.sqlite";
    // The save starts as a copy of the one in the assets, and an existing one is left alone.
    if (!fs::exists(file)) fs::copy_file(options.assetsFolder + "/Database/scores.sqlite", file);
    return sql(file, statements);
}

void GameTest::play(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        try {
            // Each line gets a runner of its own, so that a failure can be reported with the line
            // that caused it.
            host::ScriptRunner(*launcher).play(line);
        } catch (const std::exception& failure) {
            throw std::runtime_error(line + ": " + failure.what());
        }
    }
}

void GameTest::awaitOutside(const std::function<bool()>& hasArrived) {
    // Checks before the first frame, so nothing runs if it has already arrived. The 30 seconds are
    // real time, while `advance(0)` adds no game time.
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; !hasArrived(); launcher->advance(0)) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("nothing arrived");
        std::this_thread::sleep_for(2ms);
    }
}

std::vector<std::string> GameTest::hostCalls(const std::string& part) {
    std::vector<std::string> calls;
    std::istringstream lines(readFile(options.dataFolder + "/host.log"));
    for (std::string line; std::getline(lines, line);) {
        if (line.find(part) != std::string::npos) calls.push_back(line);
    }
    return calls;
}

// Goes on after a match, so a later child wins over an earlier one.
engine::ScrollView* scrollViewIn(engine::Node& parent) {
    engine::ScrollView* view = nullptr;
    for (engine::Node* child : parent.children()) {
        if (auto* found = dynamic_cast<engine::ScrollView*>(child)) view = found;
    }
    return view;
}

void scrollThrough(engine::ScrollView& view, int parts, const std::function<void()>& atEach) {
    const float step = view.height() / static_cast<float>(parts);
    // With a view of 400, content of 1000 and 2 parts, the offsets are -600, -400 and -200; the
    // loop ends before 0. Content no taller than the view gives no step at all.
    for (float offset = view.height() - view.container()->height(); offset < 0; offset += step) {
        view.setContentOffset({0, offset});
        atEach();
    }
}

std::vector<std::string> GameTest::takeSounds() {
    return std::exchange(sounds_, {});
}

}  // namespace test
