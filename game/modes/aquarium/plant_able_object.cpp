/*
 * Runs one fish: a timer and taps both end in `productionWork`, which shows the income above the
 * fish and pays it out as coins and experience. The income and the next price are strings derived
 * from the fish's kind and `record_.level`, so a method that changes the level must call
 * `workOutAmounts` afterwards. The wobble is a named action, which lets it be replaced without
 * touching the other actions on the icon.
 */
#include "modes/aquarium/plant_able_object.h"

#include "data/custom_math.h"
#include "data/db_fish_info.h"
#include "data/resources.h"
#include "engine/base/random.h"
#include "modes/aquarium/aquarium_look.h"
#include "modes/aquarium/aquarium_panel.h"
#include "modes/aquarium/aquarium_rules.h"

namespace game {
namespace {

constexpr const char* kWobbleAction = "wobble";
constexpr float kIncomeSeconds = 2;
constexpr float kFirstSwingSeconds = 0.25f;
constexpr float kSwingSeconds = 0.5f;
constexpr Vec2 kHop{0, 20};
constexpr Vec2 kRise{0, 100};

}  // namespace

bool PlantAbleObject::init(int fishId) {
    DBPlantAbleObject record = DBPlantAbleObject::create();
    record.plantableobjectid = fishId;
    return init(std::move(record));
}

bool PlantAbleObject::init(DBPlantAbleObject record) {
    record_ = std::move(record);
    workOutAmounts();

    icon_ = addChild(fishPicture(record_.plantableobjectid));
    // An even draw mirrors the picture, so about half of the fish face the other way.
    icon_->setFlippedX(random::integer(0, 100) % 2 == 0);
    setContentSize(icon_->contentSize());
    icon_->setPosition(centre());
    setAnchor(kCentreAnchor);
    setScale(deviceScale());

    setTouchEnable();
    schedule("income", kIncomeSeconds, [this] { updateIncome(); });
    wobble(kFirstSwingSeconds);
    return true;
}

void PlantAbleObject::setSlot(int tank, int slot) {
    record_.aquarium = tank;
    record_.position = slot;
}

bool PlantAbleObject::updateLevel() {
    // Memory changes before the write: on false the fish still has the raised level and its
    // amounts, and `restoreLevel` takes both back without writing.
    ++record_.level;
    workOutAmounts();
    return record_.updateDatabase();
}

void PlantAbleObject::restoreLevel(int level) {
    record_.level = level;
    workOutAmounts();
}

void PlantAbleObject::workOutAmounts() {
    const DBFishInfo info = DBFishInfo::getFishInfoById(record_.plantableobjectid);
    incomeRate_ = aquarium_rules::fishIncome(info.base_income, info.unlock_level, record_.level);
    updatePrice_ = aquarium_rules::fishUpgradePrice(info.buy_price, record_.level);
}

void PlantAbleObject::productionWork() {
    AquariumPanel& panel = *AquariumPanel::sharedManager();
    wobble(kSwingSeconds);
    // A doubled income is shown as the plain rate with "x2" behind it, not as the product. The
    // coins paid come from `coinsFor`, while experience is given the plain rate.
    showIncome('+' + CustomMath::abbreviationForValue(incomeRate_) + (panel.doubleIncome ? "x2" : ""));
    Resources::sharedManager()->addResource(Resources::kCoins, panel.coinsFor(incomeRate_), Resources::ADDITION, true);
    panel.gainExperience(incomeRate_);
}

void PlantAbleObject::tapWork() {
    audio::playEffect(folder::kAquariumSound + "tap.mp3");
    // This ends an unfinished hop, and the wobble with it. `productionWork` then starts a new
    // wobble, which stops only the action of its own name and so leaves the hop below running.
    icon_->stopAllActions();
    // Both moves lead to fixed points, so quick taps cannot make the fish drift away from its
    // centre.
    icon_->run(sequence(moveTo(0.02f, centre() + kHop), moveTo(0.2f, centre())));
    productionWork();
    AquariumPanel::sharedManager()->guideAfterFishTap();
}

void PlantAbleObject::wobble(float swingSeconds) {
    const auto degrees = static_cast<float>(random::integer(5, 10));
    const auto swing = [=](float angle) { return sequence(rotateTo(swingSeconds, angle), rotateTo(swingSeconds, 0)); };
    // A wobble never ends, so each one takes the place of the last.
    icon_->stopAction(kWobbleAction);
    // One round is four turns: out, back, out the other way and back. At 0.5 seconds each it lasts
    // 2 seconds, the same as the income interval.
    icon_->run(repeatForever(sequence(swing(degrees), swing(-degrees))), kWobbleAction);
}

void PlantAbleObject::showIncome(const std::string& text) {
    const Ref<Label> label = emboldened(tealLabel(text, 30));
    // The text starts out on the fish, and some fish are as dark as it is.
    label->enableOutline(kWhite, 2);
    floatAway(label, 0.5f);
    const Ref<Sprite> bubbles = Sprite::create(folder::kAquarium + "buble-2.png");
    bubbles->setContentSize(icon_->contentSize());
    // Text and bubbles rise the same 100 points, so the bubbles, with 0.3 seconds against 0.5, run
    // ahead of the text.
    floatAway(bubbles, 0.3f);
}

void PlantAbleObject::floatAway(const Ref<Node>& node, float seconds) {
    // As a child of the icon the node hops and tilts with the fish. It removes itself at the end,
    // or every income would leave two more nodes behind.
    icon_->addChildAt(icon_->centre(), node);
    node->run(sequence(moveBy(seconds, kRise), removeSelf()));
}

void PlantAbleObject::setTouchEnable() {
    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch&) { onTouchMoved(); }});
}

bool PlantAbleObject::onTouchBegan(const Touch& touch) {
    // Read once as the touch begins, so a change of `move` counts from the next touch on.
    dragging_ = move;
    if (!dragging_ && isHit(touch.location)) tapWork();
    // Left unclaimed, the same touch can go on to scroll the tanks.
    return false;
}

void PlantAbleObject::onTouchMoved() {
    if (dragging_) moveWork();
}

}  // namespace game
