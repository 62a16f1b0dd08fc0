/*
 * Turns the command line into `Options`, or into an error that quotes the bad value. CLI11 calls
 * the small converters while it parses, and whatever they throw leaves `Options::parse` as
 * `engine::StartupError`. Checks that need more than one option wait until parsing is over,
 * because options may come in any order. `panelIdOf` serves scripts as well, which see its
 * `std::invalid_argument` directly.
 */
#include "host/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <regex>

#include "app/panel_id.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace host {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 4096;

// Digits only: a sign, a blank or a letter anywhere gives nothing, even where digits come first.
// An empty text passes the digit test, so its result is whatever `leadingInteger` gives.
std::optional<int> wholeNumber(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos ? engine::leadingInteger(text) : std::nullopt;
}

engine::Size frameSizeOf(const std::string& text) {
    const std::size_t cross = text.find('x');
    // A side that cannot be read counts as 0, as does the height when there is no "x", so the one
    // range test refuses them all. "540x9a" gives 540 and 0, and 0 is below the smallest side.
    // "960x540" passes that test and is refused by the next.
    const int width = wholeNumber(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string::npos ? 0 : wholeNumber(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw std::invalid_argument("--size takes WxH, each from " + std::to_string(kSmallestSide) + " to " +
                                    std::to_string(kLargestSide) + ", not " + engine::log::quoted(text));
    }
    // The screens are laid out for an upright phone: on its side, the bars cover the buttons and the tutorial's hand.
    if (width > height) {
        throw std::invalid_argument("--size takes an upright frame, at most as wide as it is tall, not " +
                                    engine::log::quoted(text));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// "X,Y,WxH", from the frame's bottom-left corner.
engine::Rect safeAreaOf(const std::string& text) {
    static const std::regex kArea(R"((\d{1,4}),(\d{1,4}),(\d{1,4})x(\d{1,4}))");
    std::smatch parts;
    // Four digits at most keep `stoi` from overflowing. X and Y may be 0, but an area without
    // width or height is refused. "0,30,540x900" gives the origin (0, 30) and the size 540 by 900.
    if (!std::regex_match(text, parts, kArea) || std::stoi(parts[3]) == 0 || std::stoi(parts[4]) == 0) {
        throw std::invalid_argument("--safe-area takes X,Y,WxH, not " + engine::log::quoted(text));
    }
    const auto number = [&](int part) { return static_cast<float>(std::stoi(parts[part])); };
    return {{number(1), number(2)}, {number(3), number(4)}};
}

std::uint32_t seedOf(const std::string& text) {
    std::uint32_t seed = 0;
    const char* end = text.data() + text.size();
    // For an unsigned number `from_chars` accepts no sign and no leading blank. "12a" stops before
    // the "a" and 4294967296 overflows, so both are refused, as is an empty text.
    const auto [stop, failure] = std::from_chars(text.data(), end, seed);
    if (failure != std::errc() || stop != end) {
        throw std::invalid_argument("--seed takes a whole number from 0 to " +
                                    std::to_string(std::numeric_limits<std::uint32_t>::max()) + ", not " +
                                    engine::log::quoted(text));
    }
    return seed;
}

// A variable that is set but empty counts as unset. With only HOME set, to "/home/me", the result
// is "/home/me/.local/share/prosperon".
std::string defaultDataFolder() {
    // Joined as paths, so that a folder named with its closing "/" gives no "//".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "prosperon";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/prosperon";
    throw engine::StartupError("there is no home folder to keep the save in; name one with --data-dir");
}

}  // namespace

std::optional<Options> Options::parse(int argumentCount, const char* const* arguments) {
    Options options;
    options.assetsFolder = programFolder() + "/assets";

    CLI::App command("Prosperon, an idle game.", "prosperon");
    command
        .add_option_function<std::string>(
            "--panel", [&](const std::string& name) { options.panel = panelIdOf(name); },
            "Also open mine, aquarium, traffic, village or a panel id")
        ->type_name("NAME");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { options.frameSize = frameSizeOf(size); },
            "The frame, at most as wide as it is tall (default 540x960)")
        ->type_name("WxH");
    command
        .add_option_function<std::string>(
            "--safe-area", [&](const std::string& area) { options.safeArea = safeAreaOf(area); },
            "The part of the frame that a notch or system bar leaves free (default: all of it)")
        ->type_name("X,Y,WxH");
    command
        .add_option("--data-dir", options.dataFolder,
                    "The writable folder (default $XDG_DATA_HOME/prosperon, or ~/.local/share/prosperon without it)")
        ->type_name("DIR");
    command.add_option("--assets", options.assetsFolder, "The built assets (default: beside the program)")
        ->type_name("DIR");
    // Each `--set` takes exactly one word, so it cannot swallow the argument after it. Repeats are
    // all kept, in the order given, and are applied in that order.
    command.add_option("--set", options.overrides, "Override one value of config.json; give --set again for each")
        ->type_name("KEY=VALUE")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    command.add_option("--script", options.script, "Play a script (- reads standard input) without window or sound")
        ->type_name("FILE");
    command
        .add_option_function<std::string>(
            "--seed", [&](const std::string& seed) { options.seed = seedOf(seed); }, "Fix the random numbers")
        ->type_name("N");

    // The order of the handlers matters: the help request and the unexpected argument are standard
    // exceptions too, and the last handler would take them if it came first.
    try {
        command.parse(argumentCount, arguments);
    } catch (const CLI::CallForHelp&) {
        engine::log::print(command.help());
        return std::nullopt;
    } catch (const CLI::ExtrasError& failure) {
        // Its own message repeats the arguments raw.
        const std::vector<std::string> extras = command.remaining();
        if (extras.empty()) throw engine::StartupError(failure.what());
        throw engine::StartupError("unexpected argument " + engine::log::quoted(extras.front()));
    } catch (const std::exception& failure) {
        throw engine::StartupError(failure.what());
    }
    // X and Y cannot be negative, so testing the upper right corner is enough. In a frame of
    // 540x960, "40,60,540x800" reaches 580 across and is refused.
    if (options.safeArea &&
        !engine::Rect{{}, options.frameSize}.contains({options.safeArea->right(), options.safeArea->top()})) {
        throw engine::StartupError("--safe-area must lie inside the frame");
    }
    // The count tells a missing option, which gets the default, from one given with an empty name.
    // The default is worked out only when needed, so a run with `--data-dir` does not depend on
    // HOME.
    if (command.count("--data-dir") == 0) options.dataFolder = defaultDataFolder();
    // An unset shell variable must not send a script to the player's own save.
    if (options.dataFolder.empty()) throw engine::StartupError("--data-dir takes a folder, not an empty name");
    return options;
}

int panelIdOf(const std::string& name) {
    static const std::map<std::string, int> kNamed{{"mine", game::panel_id::kMine},
                                                   {"aquarium", game::panel_id::kAquarium},
                                                   {"traffic", game::panel_id::kTraffic},
                                                   {"village", game::panel_id::kVillage}};
    if (const auto found = kNamed.find(name); found != kNamed.end()) return found->second;
    const auto id = wholeNumber(name);
    // A number must be one of the game's own panel ids; being readable is not enough.
    if (id && std::ranges::find(game::panel_id::kAll, *id) != game::panel_id::kAll.end()) return *id;
    std::string ids;
    for (const int known : game::panel_id::kAll) ids += (ids.empty() ? "" : ", ") + std::to_string(known);
    throw std::invalid_argument("unknown panel " + engine::log::quoted(name) +
                                "; use mine, aquarium, traffic, village or one of the ids " + ids);
}

// Linux keeps this link to the running program's file, so the result depends neither on the
// working directory nor on how the program was called.
std::string programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace host
