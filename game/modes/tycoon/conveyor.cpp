/*
 * Animates a card's track and product while its business runs, and freezes and tints them when it
 * stops. The owner reports its state on every frame, and isMoving_ turns those reports into single
 * trips: showRunning starts one only when none is under way, and the end of a trip clears the flag
 * for the next.
 */
#include "modes/tycoon/conveyor.h"

#include "app/layout.h"
#include "modes/tycoon/tycoon_widgets.h"

namespace game {
namespace {

/// The track's pattern repeats after this distance.
constexpr float kTrackPeriod = 20;
constexpr float kTrackPeriodSeconds = 0.2f;
constexpr float kSecondsAcrossCard = 4;

}  // namespace

// trackHome() is already called in this list and reads card_, so card_ must stay declared before
// track_.
Conveyor::Conveyor(Node& card, int unitId, std::function<void()> onTripEdge)
    : card_(card),
      unitId_(unitId),
      onTripEdge_(std::move(onTripEdge)),
      machine_(card.addChild(anchored(kBottomAnchor, Sprite::create(tycoon::image("production-machine.png"))), 2)),
      track_(card.addChildAt(trackHome(), anchored({1, 0.5f}, Sprite::create(tycoon::image("track.png"))))) {
    machine_->setPosition(-card.centre() + Vec2(machine_->width() / 2 + 10, 70));
    machine_->addChildAt({60, 55}, scaled(0.75f, Sprite::create(tycoon::productImage(unitId, "logo"))));
}

void Conveyor::setProductTier(int tier) {
    if (product_) product_->setTexture(tycoon::productImage(unitId_, "product-" + std::to_string(tier)));
}

void Conveyor::showRunning() {
    track_->setColor(kWhite);
    machine_->setColor(kWhite);
    if (!std::exchange(isMoving_, true)) startTrip();
}

void Conveyor::showIdle() {
    isMoving_ = false;
    machine_->setColor(kIdleTint);
    track_->setPosition(trackHome());
    for (Sprite* part : {track_, product_}) {
        if (!part) continue;
        part->stopAllActions();
        part->setColor(kIdleTint);
    }
}

void Conveyor::startTrip() {
    track_->stopAllActions();
    track_->setPosition(trackHome());
    track_->run(repeatForever(
        sequence(moveTo(kTrackPeriodSeconds, trackHome() + Vec2(kTrackPeriod, 0)), placeAt(trackHome()))));

    // The product is created on the first trip. It must exist before onTripEdge_ runs, because
    // setProductTier does nothing without it.
    if (!product_) {
        product_ = card_.addChildAt(productHome(), anchored(kBottomAnchor, scaled(0.5f, Sprite::create())), 1);
        onTripEdge_();
    }
    const auto endTrip = [this] {
        isMoving_ = false;
        onTripEdge_();
    };
    const Vec2 exit(card_.width() / 2, product_->position().y);
    // The time shrinks with the distance left, so a resumed product keeps its pace: on a card 400
    // wide, 100 points from the exit take one second.
    const float seconds = kSecondsAcrossCard * (exit.x - product_->position().x) / card_.width();
    product_->setColor(kWhite);
    product_->run(sequence(moveTo(seconds, exit), placeAt(productHome()), call(endTrip)));
}

Vec2 Conveyor::trackHome() const {
    return {card_.width() / 2, -card_.height() / 2 + 80};
}

Vec2 Conveyor::productHome() const {
    return {machine_->position().x, trackHome().y + track_->scaledSize().height / 2};
}

}  // namespace game
