// The pop-corn side of AdsShowButton: a button that has to be caught as it flies round the window.

#include "ads/ads_show_button.h"
#include "ads/pop_corn_movement.h"
#include "ads/reward_pop_up.h"
#include "app/game_hud.h"
#include "app/layout.h"
#include "engine/base/random.h"

namespace game {
namespace {

// Counts from the end of one flight, or from a failed try, to the next try.
constexpr float kSecondsBetweenFlights = 30;

}  // namespace

// The button has to exist before popCornStart is called, since that reads its scaled size. The
// menu stays hidden until a flight begins.
void AdsShowButton::loadPopCornSide() {
    popCornButton_ = createSideButton("btn-pop-corn.png", deviceScale(), kPopCornSide);
    Sprite* bar = popCornButton_->addChild(createDescriptionBar(), 10);
    bar->setPosition({popCornButton_->width() / 2, -bar->height() / 2});
    addCaption(*bar, boldFaceLabel("All Fish Level +1", 24, kWhite), 30, TextAlignment::Right);

    popCornMenu_ = addChildAt(popCornStart(), Menu::create(popCornButton_));
    popCornMenu_->setVisible(false);
}

Vec2 AdsShowButton::popCornStart() const {
    return {panelSize_.width - popCornButton_->scaledSize().width / 2, panelSize_.height / 2};
}

void AdsShowButton::schedulePopCorn() {
    scheduleOnce("pop-corn", kSecondsBetweenFlights, [this] { startMovementPopCorn(); });
}

void AdsShowButton::startMovementPopCorn() {
    // With no video ready the flight is put off for another 30 seconds, so the chain of tries
    // never breaks.
    if (!isVideoReady()) return schedulePopCorn();
    popCornMenu_->setVisible(true);
    isPopCornMoving_ = true;
    const int direction = random::next() % 2 ? PopCornMovement::kAnticlockwise : PopCornMovement::kClockwise;
    const PopCornMovement flight = PopCornMovement::create(popCornMenu_->position(), direction);
    // The closing call is reached only when nobody catches the button.
    popCornMenu_->run(sequence(flight.getMoveSequence(), call([this] { finishMovementPopCorn(); })));
    audio::playEffect(folder::kVillageSound + "food-drop.mp3");
}

// Ends both a caught and a completed flight. Stopping the actions also discards the closing call,
// and the position must be restored because the next flight starts from wherever the menu stands.
void AdsShowButton::finishMovementPopCorn() {
    popCornMenu_->stopAllActions();
    popCornMenu_->setVisible(false);
    popCornMenu_->setPosition(popCornStart());
    isPopCornMoving_ = false;
    schedulePopCorn();
}

void AdsShowButton::resetPopCornAdsViewer(bool wasPressed) {
    // Outside a flight the next try is already scheduled, so nothing is done.
    if (isPopCornMoving_ && (wasPressed || !isVideoReady())) finishMovementPopCorn();
}

void AdsShowButton::payPopCorn() {
    application().gameHud->addChild(RewardPopUp::create(1, "All Fill Level +1"), 6);
}

}  // namespace game
