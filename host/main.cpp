/*
 * Reads the command line, then plays a script or opens a window, and turns any standard exception
 * into a message and a failing exit status. The message goes to the log, and also to a window
 * unless the run is scripted.
 */
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/log.h"
#include "host/launcher.h"
#include "host/script_runner.h"
#include "host/window_loop.h"

namespace {

void run(const host::Options& options) {
    // The script is opened before the launcher is built, so an unreadable one fails without
    // starting the game.
    std::ifstream file;
    if (options.script && *options.script != "-") {
        // On Linux a stream can open a folder and fails only at the first read, so a folder is
        // left unopened for the test below to refuse.
        if (!std::filesystem::is_directory(*options.script)) file.open(*options.script);
        if (!file.is_open())
            throw engine::StartupError("cannot read the script " + engine::log::quoted(*options.script));
    }
    host::Launcher launcher(options);
    if (options.script) {
        host::ScriptRunner(launcher).run(file.is_open() ? file : std::cin);
    } else {
        host::runInWindow(launcher);
    }
}

/// Also for a command line that could not be read.
bool isScripted(const std::optional<host::Options>& options, std::span<char*> arguments) {
    if (options) return options->script.has_value();
    return std::ranges::any_of(arguments, [](std::string_view word) { return word.starts_with("--script"); });
}

}  // namespace

int main(int argumentCount, char** arguments) {
    // A closed pipe or a file that may not grow is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    std::optional<host::Options> options;
    try {
        options = host::Options::parse(argumentCount, arguments);
        // Empty options mean that the help was printed, which counts as success.
        if (options) run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        engine::log::error(failure.what());
        if (!isScripted(options, {arguments, static_cast<std::size_t>(argumentCount)})) {
            host::tellInWindow(failure.what());
        }
        return EXIT_FAILURE;
    }
}
