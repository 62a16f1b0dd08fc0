/*
 * Moves a worker through trips as a chain of timed actions. Work picks the next leg, goToStop or
 * goHome walks it and does the work on arrival, and leaveStop or completeTrip takes over when the
 * wait ends. busy_ holds from the first leg until completeTrip, which keeps taps and startAfter
 * from setting off a second chain. collectFrom adds to carried_ and notes the source in sources_.
 * deliver needs the two to agree, since it settles with each source by those notes.
 */
#include "modes/mine/worker.h"

#include <cmath>

#include "app/game_application.h"
#include "data/custom_math.h"
#include "data/resources.h"
#include "engine/base/numbers.h"
#include "modes/mine/machine.h"
#include "modes/mine/mine_style.h"
#include "modes/mine/miner_panel.h"

namespace game {
namespace {

constexpr int kLabelZ = 5;
constexpr float kBlinkFadeSeconds = 0.1f;

}  // namespace

bool Worker::init(Machine& owner, Vec2 home) {
    owner_ = &owner;
    home_ = home;
    setPosition(home);
    blinkTarget_ = addChild(Sprite::create());
    blinkTarget_->setAnchor({0, 0});
    carriedLabel_ = addChild(mine_style::label(carried_), kLabelZ);
    startBlinking();
    setTouchEnable();
    return true;
}

void Worker::loadFigure(const std::string& image, const std::string& tapSound) {
    blinkTarget_->setTexture(mine_style::image(image));
    tapSound_ = tapSound;
    setContentSize(blinkTarget_->contentSize());
}

void Worker::setTouchEnable() {
    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
}

bool Worker::onTouchBegan(const Touch& touch) {
    if (!isHit(touch.location)) return false;
    mine_style::playSound(tapSound_);
    // A tap on a busy worker still plays the sound, but starts nothing.
    if (!busy_) {
        MinerPanel::sharedManager()->indicatorRemove(*owner_);
        Work();
    }
    return true;
}

void Worker::startAfter(float seconds) {
    // Idleness is tested when the wait ends, not when it begins, because a tap may start a trip in
    // between.
    const auto startIfIdle = [this] {
        if (!busy_) Work();
    };
    run(sequence(delay(seconds), call(startIfIdle)));
}

void Worker::Work() {
    busy_ = true;
    stopBlinking();
    const bool hasRoom = CustomMath::isSmaller(carried_, parameters_.capacity);
    stopIndex_ < stops_.size() && hasRoom ? goToStop() : goHome();
}

Action Worker::walkTo(Vec2 target) const {
    const Vec2 way = target - position();
    const int speed = leadingInteger(parameters_.speed).value_or(1);
    // The time comes from the horizontal plus the vertical distance: a way of (30, -40) at speed
    // 100 takes 0.7 seconds.
    return moveTo((std::abs(way.x) + std::abs(way.y)) / static_cast<float>(speed), target);
}

void Worker::goToStop() {
    // The time is fixed before the walk, so the wait doesn't change if the source's amount does on
    // the way.
    const float seconds = LoadTime();
    run(sequence(walkTo(stops_[stopIndex_]), call([this, seconds] { LoadWork(seconds); }), delay(seconds),
                 call([this] { leaveStop(); })));
}

void Worker::goHome() {
    const float seconds = UnloadTime();
    run(sequence(walkTo(home_), call([this, seconds] { UnloadWork(seconds); }), delay(seconds),
                 call([this] { completeTrip(); })));
}

void Worker::leaveStop() {
    ++stopIndex_;
    mine_style::showAmount(*carriedLabel_, carried_);
    Work();
}

void Worker::completeTrip() {
    busy_ = false;
    stopIndex_ = 0;
    // After a delivery that was not saved, this still shows the load, as carried_ is reset in
    // deliver alone.
    mine_style::showAmount(*carriedLabel_, carried_);
    owner_->showAmount();
    owner_->hasManager() ? Work() : startBlinking();
}

void Worker::startBlinking() {
    blinkTarget_->run(mine_style::blink());
}

void Worker::stopBlinking() {
    blinkTarget_->stopAllActions();
    blinkTarget_->run(tintTo(kBlinkFadeSeconds, kWhite));
}

void Worker::faceLeftAfter(float seconds, bool facesLeft) {
    run(sequence(delay(seconds), call([this, facesLeft] { blinkTarget_->setFlippedX(facesLeft); })));
}

std::string Worker::room() const {
    return CustomMath::subtraction(parameters_.capacity, carried_);
}

float Worker::loadTimeAt(const Machine& source) const {
    // With room for 40, a source holding 50 costs half a second, and one holding 40 costs none.
    return CustomMath::isSmaller(room(), source.amount()) ? kHandlingSeconds : 0;
}

void Worker::collectFrom(Machine& source, float seconds) {
    const std::string taken = source.withdraw(room());
    carried_ = CustomMath::addition(carried_, taken);
    if (taken != "0") sources_.emplace_back(&source, taken);
    source.run(sequence(delay(seconds), call([&source] { source.showAmount(); })));
    source.UnloadWork();
}

bool Worker::deliver(const std::function<bool()>& alsoSaves) {
    const auto handOver = [&] {
        bool isSaved = owner_->deposit(carried_);
        // release stands before isSaved so that each source is settled even after an earlier step
        // has failed; the other way round, && would skip it.
        for (const auto& [source, taken] : sources_) isSaved = source->release(taken) && isSaved;
        return isSaved && alsoSaves();
    };
    if (!Resources::sharedManager()->saveTogether(handOver)) {
        // The save still holds the load where it was taken.
        owner_->takeBack(carried_);
        for (const auto& [source, taken] : sources_) source->keepCounting(taken);
        return false;
    }
    carried_ = "0";
    sources_.clear();
    return true;
}

}  // namespace game
