#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/base/log.h"
#include "host/launcher.h"
#include "host/script_runner.h"
#include "host/window_loop.h"

namespace {

void run(const host::Options& options) {
    std::ifstream file;
    if (options.script && *options.script != "-") {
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

}  // namespace

int main(int argumentCount, char** arguments) {
    // A closed pipe or a file that may not grow is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        if (const auto options = host::Options::parse(argumentCount, arguments)) run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        engine::log::error(failure.what());
        return EXIT_FAILURE;
    }
}
