// What an hour of play, and a thousand openings of each pop-up, leave behind.

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "ads/default_pop_up.h"
#include "ads/reward_pop_up.h"
#include "ads/reward_with_time.h"
#include "app/alert_view.h"
#include "app/game_hud.h"
#include "benchmarks/running_game.h"
#include "host/script_runner.h"
#include "modes/aquarium/daily_bonus_reward_panel.h"

namespace bench {
namespace {

using namespace game;

/// The most nodes and actions seen while something is done a number of times, and the memory afterwards.
struct Footprint {
    int nodes = 0;
    int actions = 0;
    double bytes = 0;

    Footprint(int rounds, const std::function<void()>& round) {
        for (; rounds > 0; --rounds) {
            round();
            nodes = std::max(nodes, Node::liveCount());
            actions = std::max(actions, countActions(*director().runningScene()));
        }
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages >> pages;
        bytes = static_cast<double>(pages * sysconf(_SC_PAGESIZE));
    }

    void report(benchmark::State& state, const std::string& when) const {
        state.counters["nodes " + when] = nodes;
        state.counters["actions " + when] = actions;
        state.counters["bytes " + when] = bytes;
    }
};

/// Compares the first `sampled` rounds with as many after `rounds` more.
void endure(benchmark::State& state, int sampled, int rounds, const std::function<void()>& round) {
    Footprint(sampled, round).report(state, "before");
    for (auto _ : state) Footprint(rounds, round);
    Footprint(sampled, round).report(state, "after");
}

void play(const std::string& step) {
    host::ScriptRunner(launcher()).play(step);
}

void anHour(benchmark::State& state) {
    // Every frame is counted, and one a second is drawn.
    endure(state, 5 * 60 * 60, 60 * 60 * 60, [frame = 0]() mutable {
        launcher().advance(kFrameSeconds);
        if (++frame % 60 == 0) drawFrame();
    });
}

void aThousandOpenings(benchmark::State& state, void (*open)(), std::initializer_list<const char*> closingSteps) {
    endure(state, 60, 1000, [&] {
        open();
        play("wait 0.7");
        drawFrame();
        for (const char* step : closingSteps) play(step);
        // The last pop-up of some kinds is kept until the next, and what a pop-up starts may outlast it.
        play("wait 1.3");
    });
}

void show(Node* popUp) {
    application().gameHud->addChild(popUp, 100);
}

/// This one has no way of closing itself, so each opening takes the place of the last.
void replaceTablePopUp() {
    if (Node* last = application().gameHud->childNamed("PopUpPanel")) last->removeFromParent();
    show(DefaultPopUp::create());
}

#define POP_UP(name, opening, ...) \
    BENCHMARK_CAPTURE(aThousandOpenings, name, [] { opening; }, {__VA_ARGS__})->Iterations(1)

BENCHMARK(anHour)->Iterations(1);
POP_UP(manager shop, play("tap-image manager-menu-button.png"), "tap-image cross-button.png");
POP_UP(quest list, play("tap-image quest-menu-button.png"), "tap-image cross-button.png");
POP_UP(quit panel, play("back"), "tap-text No");
POP_UP(own ad and resume panel, play("panel 28"), "tap-image btn-cross-normal.png", "tap-image btn-close-video.png");
POP_UP(alert, AlertView::create("Title", "Message", nullptr)->show(), "tap-text OK");
POP_UP(reward, show(RewardPopUp::create(1, 50)), "tap-image btn-collect.png");
POP_UP(double coin, show(RewardWithTime::create(1, 5)), "tap-text Ok");
POP_UP(level up, show(DailyBonusRewardPanel::create(1, "50")), "tap-text OK");
POP_UP(table, replaceTablePopUp(), "wait 1");

}  // namespace
}  // namespace bench
