// The cost of a frame and of an upgrade, each with its floor.

#include <GLES2/gl2.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>

#include "benchmarks/running_game.h"
#include "data/custom_math.h"
#include "data/resources.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "modes/tycoon/prosperon_panel.h"

namespace bench {
namespace {

using namespace game;

constexpr int kLateLevel = 1000;

/// Also notes the longest round as the counter "worst", in seconds.
void measure(benchmark::State& state, auto round) {
    std::chrono::duration<double> worst{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        round();
        // The clock's difference is a duration in integer ticks while the worst is one in
        // floating-point seconds, so the type is named for both to convert to.
        worst = std::max<std::chrono::duration<double>>(worst, std::chrono::steady_clock::now() - start);
    }
    state.counters["worst"] = worst.count();
}

// SQLite counts the changes of one connection since it was opened. The query therefore has to run
// on the game's own connection, and only the difference between two readings means anything.
int rowsWritten() {
    Statement count = application().playerDatabase.prepare("SELECT total_changes()");
    count.nextRow();
    return count.integer(0);
}

/// Notes as counters the rows that the rounds write to the save and the commits that they take, per round.
void countWrites(benchmark::State& state, const std::function<void()>& rounds) {
    Database& save = application().playerDatabase;
    const int rows = rowsWritten();
    const int commits = save.commitCount();
    rounds();
    // kAvgIterations divides by the number of rounds, so 40 rows over 20 rounds show as 2. The
    // SELECT that reads the count adds nothing to it.
    state.counters["rows"] = benchmark::Counter(rowsWritten() - rows, benchmark::Counter::kAvgIterations);
    state.counters["commits"] = benchmark::Counter(save.commitCount() - commits, benchmark::Counter::kAvgIterations);
}

void frameWithoutDrawing(benchmark::State& state) {
    countWrites(state, [&] { measure(state, [] { launcher().advance(kFrameSeconds); }); });
}

/// The statement that a payment makes, on a database like the player's, with SQLite alone.
void bareRowUpdate(benchmark::State& state) {
    const std::string file = files::writablePath() + "floor.sqlite";
    // Works on a fresh copy, so each run starts from the same rows and the player's save stays
    // untouched.
    files::write(file, files::read("Database/scores.sqlite").value());
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // With a write-ahead log and NORMAL, a commit appends to the log and the disk is synced at
    // checkpoints rather than at each commit.
    sqlite3_exec(database, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    for (long round = 0; [[maybe_unused]] auto _ : state) {
        sqlite3_stmt* update = nullptr;
        // The statement is compiled and finalized within the round, so that cost is part of the
        // floor. There is no open transaction, so each step commits by itself.
        sqlite3_prepare_v2(database,
                           "UPDATE resources SET resid=?, res_name=?, display_name=?, amount=?, capacity=?, "
                           "bucks_value=?, c1=?, c2=?, c3=?, c4=?, c5=? WHERE resid=?",
                           -1, &update, nullptr);
        // Parameters 1 and 12 are both resid, in SET and in WHERE, so row 2 keeps its id.
        for (const int parameter : {1, 12}) sqlite3_bind_int(update, parameter, 2);
        for (int parameter = 2; parameter <= 11; ++parameter) sqlite3_bind_text(update, parameter, "0", -1, nullptr);
        // Replaces the "0" just bound to amount, so that each round writes a new value. The text
        // is a temporary that dies with this line, hence SQLITE_TRANSIENT, which makes SQLite copy
        // it; the literal above needs no copy.
        sqlite3_bind_text(update, 4, std::to_string(++round).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(update);
        sqlite3_finalize(update);
    }
    sqlite3_close(database);
}

/// The whole of it: paying, saving, the new price, the labels, the sound and the host call.
void upgrade(benchmark::State& state) {
    const ProductionUnit::List& units = ProsperonPanel::sharedManager()->units();
    Resources::sharedManager()->addResource(Resources::kMoney, std::string(100, '9'), Resources::ADDITION, false);
    countWrites(state, [&] {
        // Takes the units in turn, so 20 rounds over 8 units would buy the first four three times
        // and the others twice. The list must not be empty, because of the modulo.
        for (std::size_t round = 0; [[maybe_unused]] auto _ : state) units[round++ % units.size()]->buyWork();
    });
}

// Compounds in whole numbers and divides only at the end. The initial 100 makes up for there being
// one division more than multiplications. With 15 percent, a base price of 400 and level 3: 100 *
// 115 * 115 = 1322500, times 400 is 529000000, and three divisions by 100 give 529.
void priceStepByStep(benchmark::State& state) {
    const DBProductionUnitInfo& info = ProsperonPanel::sharedManager()->units().back()->info();
    for (auto _ : state) {
        std::string price = "100";
        for (int level = 2; level <= kLateLevel; ++level) {
            price = CustomMath::multiplication(price, std::to_string(info.upgrade_percent + 100));
        }
        price = CustomMath::multiplication(info.upgrade_price, price);
        for (int level = 1; level <= kLateLevel; ++level) price = CustomMath::division(price, 100);
        benchmark::DoNotOptimize(price);
    }
}

void drawnFrame(benchmark::State& state) {
    measure(state, [] {
        launcher().advance(kFrameSeconds);
        drawFrame();
    });
}

void fourBlendedQuads(benchmark::State& state) {
    const auto program = Program::compile("floor", R"(
        precision mediump float;
        varying vec2 v_texCoord;
        varying vec4 v_color;
        uniform sampler2D u_texture;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })");
    Image image(720, 1280);
    std::ranges::fill(image.pixels, Pixel{40, 80, 120, 128});
    const Texture texture(image);
    // Both arrays are in triangle strip order: bottom left, bottom right, top left, top right. The
    // second coordinate runs against y, so the first row of the image belongs to the upper
    // corners.
    static constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};
    static constexpr std::array<float, 8> kCoordinates{0, 1, 1, 1, 0, 0, 1, 0};

    program->use();
    // These pointers refer to client memory that GL reads at each draw call, so the arrays must
    // outlive the loop, which static storage ensures.
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, false, 0, kCorners.data());
    glVertexAttribPointer(Program::kTextureCoordinate, 2, GL_FLOAT, false, 0, kCoordinates.data());
    // With its array disabled, the colour is one constant for all vertices. White leaves the texel
    // unchanged in the shader's product.
    glDisableVertexAttribArray(Program::kColor);
    glVertexAttrib4f(Program::kColor, 1, 1, 1, 1);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (int quad = 0; quad < 4; ++quad) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Without this the round would time little more than the queuing of commands.
        glFinish();
    }
}

// Fixed counts give each run the same amount of play: 6000 frames of 1/60 s are 100 seconds, and
// 240 are 4. The benchmarks share one running game, so what one does to it is still there for the
// next.
BENCHMARK(frameWithoutDrawing)->Iterations(6000);
BENCHMARK(bareRowUpdate)->Iterations(12000);
BENCHMARK(upgrade)->Iterations(20);
BENCHMARK(priceStepByStep)->Iterations(10);
BENCHMARK(drawnFrame)->Iterations(240);
BENCHMARK(fourBlendedQuads)->Iterations(240);

}  // namespace
}  // namespace bench
