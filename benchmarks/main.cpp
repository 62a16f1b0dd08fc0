// Takes the options of Google Benchmark and those of the game. benchmarks/run.py prepares the saves and reads the
// results.

#include <GLES2/gl2.h>

#include <optional>

#include "benchmarks/running_game.h"
#include "engine/base/log.h"

namespace bench {
namespace {

std::optional<host::Launcher> running;

}  // namespace

host::Launcher& launcher() {
    return *running;
}

void drawFrame() {
    engine::director().draw();
    glFinish();
}

}  // namespace bench

int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    bench::running.emplace(host::Options::parse(argumentCount, arguments).value());
    bench::drawFrame();
    engine::log::line("ready");
    benchmark::RunSpecifiedBenchmarks();
    bench::running.reset();
}
