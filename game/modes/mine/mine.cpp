/*
 * Builds one shaft from its saved row and keeps its ore box in step with the stored amount. init
 * puts up the scenery first, then the crew, then a saved manager. After a delivery, LoadWork
 * refreshes the box and reports to MinerPanel, which may move the tutorial on.
 */
#include "modes/mine/mine.h"

#include "data/custom_math.h"
#include "engine/base/random.h"
#include "modes/mine/manager.h"
#include "modes/mine/minar.h"
#include "modes/mine/mine_style.h"
#include "modes/mine/miner_panel.h"

namespace game {
namespace {

constexpr int kGalleryPictures = 3;
constexpr int kMinerZ = 2;
constexpr int kNumberZ = 5;

// The shaft's origin is on its floor, below the number.
constexpr Vec2 kGalleryCorner{-180, -100};
constexpr Vec2 kOreBoxPlace{70, 0};
constexpr Vec2 kAmountPlace{70, 90};
constexpr Vec2 kManagerPlace{150, 10};
constexpr Vec2 kMinerHome{175, 10};
constexpr Vec2 kRockFace{350, 35};

/// Keeps the shafts of a restored mine from working in step.
float randomStartSeconds() {
    // The cast comes before the division, since whole numbers would nearly always give 0. A draw
    // of 75 waits half a second.
    return static_cast<float>(random::integer(1, 100)) / 150;
}

}  // namespace

bool Mine::init(const DBMyMine& row, int shaftNumber) {
    if (!CrewedMachine::init(row, MachineGrowth::ofShaft(shaftNumber))) return false;
    // Must be set before loadOreBox, which shows this amount.
    amount_ = row.storage;
    loadGallery(shaftNumber);
    loadOreBox();
    loadNumberSign(shaftNumber);
    loadHireButton();
    loadLevelButton();
    loadMinar();
    if (record().hasManager()) addManager();
    return true;
}

void Mine::loadGallery(int shaftNumber) {
    body_ = addChildAt(kGalleryCorner, Sprite::create(), -1);
    body_->setAnchor({0, 0});
    // The pictures repeat in turn: shaft 3 gets picture 3 and shaft 4 gets picture 1 again.
    // Numbers must start from 1.
    const int picture = (shaftNumber - 1) % kGalleryPictures + 1;
    changeBackground(mine_style::image("mine-" + std::to_string(picture) + ".png"));
}

void Mine::loadOreBox() {
    const Sprite* oreBox = addChildAt(kOreBoxPlace, mine_style::sprite("mine-box.png", kBottomAnchor));
    oreBoxFull_ = addChildAt(oreBox->position(), mine_style::sprite("mine-box-collected.png", kBottomAnchor));
    amountLabel_->setPosition(kAmountPlace);
    showOreBox();
    showAmount();
}

void Mine::loadNumberSign(int shaftNumber) {
    const Sprite* levelBadge = addChild(mine_style::sprite("level-bg.png", kBottomAnchor));
    const Ref<Label> numberLabel = mine_style::label(std::to_string(shaftNumber));
    addChildAt({0, levelBadge->height() / 2}, numberLabel, kNumberZ);
}

void Mine::loadHireButton() {
    const std::string image = mine_style::image("manager-3-icon.png");
    hireButton_->setImages(image, image);
    hireButton_->setPosition(kManagerPlace + Vec2(0, hireButton_->height() / 2));
}

Worker* Mine::createWorker() {
    Worker* miner = addChild(Minar::create(*this, kMinerHome), kMinerZ);
    miner->setStops({kRockFace});
    return miner;
}

// The panel hears of the new level first, then one miner joins if the level allows more than there
// are.
void Mine::didLevelUp() {
    MinerPanel::sharedManager()->shaftDidLevelUp(*this);
    if (lacksWorker()) addMinar();
}

void Mine::addManager() {
    hasManager() ? startIdleWorkers() : CrewedMachine::addManager();
}

void Mine::didAddManager(bool isRestored) {
    // A newly hired manager starts the miners at once, while one restored from the save waits for
    // a random moment.
    if (!isRestored) return startIdleWorkers();
    manager_->run(sequence(delay(randomStartSeconds()), call([this] { startIdleWorkers(); })));
}

void Mine::LoadWork() {
    showOreBox();
    MinerPanel::sharedManager()->finishShaftStage();
}

void Mine::showOreBox() {
    // The full box shows from an amount of exactly 1 upwards; anything less leaves the empty one
    // in view.
    oreBoxFull_->setVisible(!CustomMath::isSmaller(amount_, "1"));
}

}  // namespace game
