// The coin bursts of ProsperonPanel, and the two rewards that a watched video pays through it.

#include "app/layout.h"
#include "data/custom_math.h"
#include "data/resources.h"
#include "engine/base/random.h"
#include "engine/scene/particle_burst.h"
#include "modes/tycoon/prosperon_panel.h"
#include "modes/tycoon/tycoon_widgets.h"

namespace game {
namespace {

constexpr const char* kCoinImage = "Tk.png";
constexpr int kBurstZ = 10000;
constexpr int kFlyingCoins = 20;
constexpr float kCoinScatter = 100;
// The largest size of the money label during a pulse; 1 is its size at rest.
constexpr float kPulseScale = 1.2f;

}  // namespace

void ProsperonPanel::moneyAnimation(Vec2 position) {
    showCoinBurst(position, 0.125f, 0.6f);
}

void ProsperonPanel::showCoinBurst(Vec2 position, float emitSeconds, float lifeSeconds) {
    // The emitting time sets the number of coins: at 100 a second, 0.125 seconds gives about a
    // dozen and 0.5 seconds about fifty.
    const ParticleBurst::Recipe coins{.image = tycoon::image(kCoinImage),
                                      .emitSeconds = emitSeconds,
                                      .particlesPerSecond = 100,
                                      .lifeSeconds = {lifeSeconds, 0.3f},
                                      .speed = {200, 50},
                                      .startSize = {35, 10},
                                      .endSize = {35, 0},
                                      .startSpin = {0, 45},
                                      .endSpin = {90, 45},
                                      .gravity = {0, -200}};
    parent()->addChildAt(position, scaled(deviceScale(), ParticleBurst::create(coins)), kBurstZ);
}

void ProsperonPanel::coinMultiplier(float multiplier, int seconds) {
    // The new value is stored before the units are refreshed, so that they can read it. The old
    // one is kept for the notice, which names it when a multiplier ends: going from 2 to 1
    // announces the end of X2.
    const float previous = std::exchange(profitMultiplier_, multiplier);
    if (multiplier == previous) return;
    refreshBoughtUnits();
    showAlert(tycoon::multiplierNotice(multiplier, previous, seconds));
}

// Adds up in thousandths and divides once at the end, so that fractions are not lost for each
// business: two that earn 600 thousandths each give 1, not 0.
std::string ProsperonPanel::moneyOf(int seconds) const {
    std::string thousandths = "0";
    for (const ProductionUnit* unit : units_) {
        if (!unit->isBought()) continue;
        thousandths = CustomMath::addition(
            thousandths, tycoon::thousandthsEarnedIn(seconds, unit->getIncome(), unit->getTimeNeededToIncome()));
    }
    return CustomMath::division(thousandths, 1000);
}

// With 500 saved and 200 still flying the label shows 300. With only 100 saved it shows 0, never a
// negative amount.
std::string ProsperonPanel::shownMoney() const {
    const std::string money = Resources::sharedManager()->amountOfResource(Resources::kMoney);
    if (moneyOnItsWay_ == "0") return money;
    // What was spent before its coins arrived is no longer there to show.
    return CustomMath::isSmaller(money, moneyOnItsWay_) ? "0" : CustomMath::subtraction(money, moneyOnItsWay_);
}

std::string ProsperonPanel::getInstantCoin(int seconds) const {
    return CustomMath::abbreviationForValue(moneyOf(seconds));
}

void ProsperonPanel::instantCoin(int seconds) {
    Resources::sharedManager()->addResource(Resources::kMoney, moneyOf(seconds), Resources::ADDITION, true);
}

void ProsperonPanel::moneyEarnAnimation(Vec2 from, Vec2 to, float seconds) {
    const float s = deviceScale();
    showCoinBurst(from, 0.5f, 0.7f);
    showAlert(getInstantCoin(static_cast<int>(seconds)) + " Money Is Added");

    // Saved whole at once, so that closing the game while the coins fly costs nothing; each coin counts in its share.
    const std::string share = moneyOf(static_cast<int>(seconds / kFlyingCoins));
    const std::string reward = CustomMath::multiplication(share, std::to_string(kFlyingCoins));
    Resources::sharedManager()->addResource(Resources::kMoney, reward, Resources::ADDITION, true);
    // Saving and holding back the same amount leaves the label where it was until the first coin
    // lands.
    moneyOnItsWay_ = CustomMath::addition(moneyOnItsWay_, reward);
    // The share is captured by value because the coins land long after this method has returned.
    const auto arrive = [this, share] {
        moneyOnItsWay_ = CustomMath::subtraction(moneyOnItsWay_, share);
        pulseMoneyLabel();
    };
    // The number of coins must match the factor used for the reward. Only then does the amount on
    // its way return to "0", the value shownMoney tests for.
    for (int count = 0; count < kFlyingCoins; ++count) {
        const Vec2 scatter{random::real(-kCoinScatter, kCoinScatter), random::real(-kCoinScatter, kCoinScatter)};
        Sprite* coin = parent()->addChildAt(from + scatter * s, Sprite::create(tycoon::image(kCoinImage)));
        coin->setScale(0.75f * s);
        coin->setRotation(random::real(-55, 55));
        const float wait = random::real(0.05f, 0.1f);
        // Flights last from 1.2 to 1.8 seconds, so the coins land one after another and the label
        // counts up in steps.
        const float flight = 1.5f + random::real(-0.3f, 0.3f);
        coin->run(sequence(delay(wait), moveTo(flight, to), call(arrive), removeSelf()));
    }
}

void ProsperonPanel::pulseMoneyLabel() {
    const float scale = moneyLabel_->scaleX();
    // The growing time follows the distance left: 0.3 seconds from scale 1, 0.15 from 1.1. A coin
    // that lands during a pulse therefore carries on at the same speed.
    moneyLabel_->run(sequence(scaleTo((kPulseScale - scale) * 1.5f, kPulseScale), scaleTo((scale - 1) * 1.5f, 1)));
}

}  // namespace game
