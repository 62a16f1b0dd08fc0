/*
 * Makes a carrier fetch ore from the first lift and sell it at the storage. LoadWork collects,
 * UnloadWork delivers and credits the coins, and showSale plays the effects before telling the
 * storage.
 */
#include "modes/mine/storage_man.h"

#include "app/game_application.h"
#include "app/game_hud.h"
#include "app/kavo_score_bar.h"
#include "app/resource_claim_animation.h"
#include "data/resources.h"
#include "modes/mine/elevator.h"
#include "modes/mine/mine_style.h"
#include "modes/mine/miner_panel.h"

namespace game {
namespace {

constexpr int kFlyingCoins = 10;
constexpr int kFlyingCoinsZ = 100;
constexpr float kFlightSeconds = 1;

void flyCoinsToTopBar() {
    const float s = deviceScale();
    const Size window = director().windowSize();
    const Vec2 from{window.width - 100 * s, window.height - 250 * s};
    const Vec2 to{window.width / 2, window.height - 50 * s};
    application().gameHud->addChild(ResourceClaimAnimation::create(Resources::kCoins, kFlyingCoins, from, to),
                                    kFlyingCoinsZ);
}

}  // namespace

bool StorageMan::init(Machine& storage, Vec2 home) {
    if (!Worker::init(storage, home)) return false;
    setAnchor(kBottomAnchor);
    loadFigure("manager-2.png", "tap-ship.mp3");
    blinkTarget_->setFlippedX(true);
    placeLabel({width() / 2 + 10, height() + kLabelAboveHead});
    return true;
}

// Without a lift there is nothing to wait for, and LoadWork then leaves the load as it is.
float StorageMan::LoadTime() const {
    return MinerPanel::Elevators.empty() ? 0 : loadTimeAt(*MinerPanel::Elevators.front());
}

void StorageMan::LoadWork(float seconds) {
    if (MinerPanel::Elevators.empty()) return;
    collectFrom(*MinerPanel::Elevators.front(), seconds);
    faceLeftAfter(seconds, false);
}

void StorageMan::UnloadWork(float seconds) {
    // A copy, so that the amount sold is still known after deliver(), whatever that does to
    // carried_.
    const std::string load = carried_;
    // A coin apiece, in the delivery's own transaction.
    const auto sell = [&load] {
        // An empty load counts as a success without touching the coins, so the delivery can still
        // go through.
        return load == "0" ||
               Resources::sharedManager()->addResource(Resources::kCoins, load, Resources::ADDITION, false);
    };
    // Sound and coins appear only for a delivery that succeeded and carried something.
    if (deliver(sell) && load != "0") showSale();
    faceLeftAfter(seconds, true);
}

void StorageMan::showSale() {
    mine_style::playSound("coin-collect.mp3");
    flyCoinsToTopBar();
    // The coins are credited already; the score bar and the storage, and through it the tutorial,
    // follow one second later, when the flight ends.
    const auto coinsArrive = [this] {
        KAVOScoreBar::sharedManager()->updateScoreBar();
        owner_->LoadWork();
    };
    run(sequence(delay(kFlightSeconds), call(coinsArrive)));
    faceLeftAfter(kFlightSeconds, true);
}

}  // namespace game
