/*
 * Brings up one run of the game in a fixed order and then feeds it time and input. Construction
 * goes from the settings through the folder claim to the director, the Java host and the
 * application, and ends with a few frames of zero length. After that, `advance` moves the wall
 * clock, the Java host and the director, in that order. The Java host decides whether a video is
 * showing; `video_` mirrors its answer, and redirects Back and blocks new presses and the wheel
 * while it is set.
 */
#include "host/launcher.h"

#include <array>

#include "app/game_application.h"
#include "app/game_hud.h"
#include "engine/app/configuration.h"
#include "engine/app/view.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/wall_clock.h"
#include "host/java_host.h"

namespace host {
namespace {

using namespace engine;

constexpr int kSettlingFrames = 3;
/// The game adds paths to these, so an address without its final "/", or with a query or a fragment where those paths
/// would land, sends every report astray.
constexpr std::array kServerKeys{"gameDataServer", "imageServer"};
constexpr std::array kYesNoKeys{"online"};

// Splits at the first "=", so the value may hold more of them: `a=b=c` sets `a` to `b=c`, and `a=`
// sets an empty text.
void applyOverride(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) throw StartupError("--set takes KEY=VALUE");
    const std::string key = assignment.substr(0, equals);
    // The keys are sorted, so the first one at or after `key.` is a member of that group if the
    // group has any.
    const auto& keys = configuration::all();
    if (!key.starts_with("remote.") && !keys.contains(key)) {
        // An object of config.json is kept as one key for each of its members.
        if (const auto member = keys.lower_bound(key + '.');
            member != keys.end() && member->first.starts_with(key + '.')) {
            throw StartupError("--set: " + log::quoted(key) +
                               " is a group of keys in config.json; set one of them, such as " +
                               log::quoted(member->first + "=..."));
        }
        throw StartupError("--set: config.json has no key " + log::quoted(key));
    }
    configuration::set(key, assignment.substr(equals + 1));
}

/// Refuses the values that the game could only misread.
void checkSettings() {
    for (const char* key : kServerKeys) {
        const std::string address = configuration::text(key);
        // An empty address is refused here too, as it does not end in "/".
        if (!address.ends_with('/') || address.find_first_of("?#") != std::string::npos) {
            throw StartupError(std::string("the setting ") + key +
                               " must end in \"/\", with no query or fragment, not " + log::quoted(address));
        }
    }
    for (const char* key : kYesNoKeys) {
        const std::string value = configuration::text(key);
        if (value != "true" && value != "false") {
            throw StartupError(std::string("the setting ") + key + " takes true or false, not " + log::quoted(value));
        }
    }
}

/// Does all that can fail without touching the writable folder, and then names that folder.
const std::string& prepare(const Options& options) {
    configuration::load(options.assetsFolder + "/config.json");
    for (const std::string& assignment : options.overrides) applyOverride(assignment);
    // Comes after the overrides, so that a bad value is caught whether it stood in the file or on
    // the command line.
    checkSettings();
    View::connect(options.script.has_value());
    if (options.seed) random::seed(*options.seed);
    if (options.script) wall_clock::fix(wall_clock::now());
    return options.dataFolder;
}

}  // namespace

// `lock_` is the first member, so `prepare` runs before anything else: a bad setting throws before
// the folder is claimed or the director exists. The order of the members in the class decides
// this, not the order of this list. They are destroyed in reverse, which keeps the folder claimed
// until the application and the director are gone.
Launcher::Launcher(const Options& options)
    : lock_(prepare(options)),
      director_({.assetsFolder = options.assetsFolder,
                 .writableFolder = options.dataFolder,
                 .frameSize = options.frameSize,
                 .safeArea = options.safeArea,
                 .headless = options.script.has_value()}) {
    // The machine boots on its own thread while the application is created here. `java::start`
    // waits for it and passes on a failure to boot.
    java::bootInBackground();
    application_ = game::createApplication();
    application_->onViewNeeded();
    java::start();
    if (!application_->onLaunch()) throw StartupError("the game could not start");
    settle();
    if (options.panel) openPanel(*options.panel);
}

void Launcher::advance(double seconds) {
    wall_clock::advance(seconds);
    // In the background only the wall clock moves.
    if (inBackground_) return;
    // Callbacks that fall due in this frame have run before the director steps, so the step
    // already sees their effect.
    java::advance(seconds);
    director_.step(seconds);
    updateVideoStandIn();
}

// `drag` and `release` have no such test, so a touch that began before a video appeared can still
// end.
void Launcher::press(Vec2 point) {
    if (!video_ && Rect{{}, director_.windowSize()}.contains(point)) director_.touches().begin(point);
}

void Launcher::drag(Vec2 point) {
    director_.touches().move(point);
}

void Launcher::release(Vec2 point) {
    director_.touches().end(point);
    updateVideoStandIn();
}

void Launcher::turnWheel(Vec2 point, float notches) {
    if (!video_) director_.touches().turnWheel(point, notches);
}

void Launcher::pressBack() {
    if (inBackground_) return;
    video_ ? java::closeVideo() : director_.releaseKey(KeyCode::Back);
}

void Launcher::setInBackground(bool inBackground) {
    // `exchange` returns the former state, so asking twice for the same one tells the application
    // nothing new.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    inBackground ? application_->onBackground() : application_->onForeground();
}

void Launcher::openPanel(int panelId) {
    game::GameApplication::sharedApplication()->gameHud->loadStorePanel(panelId);
    settle();
}

std::vector<ShownNode> Launcher::shownNodes() {
    const Rect frame{{}, director_.windowSize()};
    std::vector<ShownNode> shown = engine::shownNodes(*director_.runningScene(), frame);
    std::ranges::copy(engine::shownNodes(director_.overlay(), frame), std::back_inserter(shown));
    return shown;
}

// Does nothing but repeat `advance(0)`, so in the background, where that returns early, nothing
// settles.
void Launcher::settle() {
    for (int frame = 0; frame < kSettlingFrames; ++frame) advance(0);
}

void Launcher::updateVideoStandIn() {
    if (const auto secondsLeft = java::videoSecondsLeft()) {
        if (!video_) video_ = director_.overlay().addChild(VideoStandIn::create(*secondsLeft));
        video_->setSecondsLeft(*secondsLeft);
    } else if (video_) {
        // Clears `video_` before the node goes, so that presses reach the game again.
        std::exchange(video_, nullptr)->removeFromParent();
    }
}

}  // namespace host
