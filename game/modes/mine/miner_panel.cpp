#include "modes/mine/miner_panel.h"

#include "app/layout.h"
#include "bridges/feedback_helper.h"
#include "data/db_shaft_info.h"
#include "data/resources.h"
#include "modes/mine/elevator.h"
#include "modes/mine/mine.h"
#include "modes/mine/mine_style.h"
#include "modes/mine/storage.h"

namespace game {
namespace {

constexpr int kBackgrounds = 5;
constexpr const char* kBlinkAction = "blink";

constexpr int kBackgroundZ = -1;
constexpr int kShaftZ = 1;
constexpr int kSurfaceMachineZ = 2;
constexpr int kAddMineButtonZ = 10;

// Design points. Depths count from the top of the sky.
constexpr float kShipDepth = 390;
constexpr float kDeckDepth = 400;
constexpr float kFirstShaftDepth = 650;
constexpr float kShaftSpacing = 200;
constexpr float kButtonBelowLastShaft = 100;
constexpr float kShaftFromLeft = 190;
constexpr float kElevatorFromLeft = 30;
constexpr float kStorageFromRight = 160;

float depthOfShaft(std::size_t index) {
    return kFirstShaftDepth + kShaftSpacing * static_cast<float>(index);
}

Label* addHalfHeightLabel(Node& button, const std::string& text, float fontSize, float y) {
    Label* label = button.addChildAt({0, y}, noticeLabel(text, fontSize));
    label->setDimensions({button.width(), button.height() / 2});
    return label;
}

}  // namespace

bool MinerPanel::doIHaveEnoughCoin(const std::string& price) {
    return Resources::sharedManager()->hasMoreCoinsThan(price);
}

bool MinerPanel::init() {
    if (!initWithTouch()) return false;
    loadScrollScreen();
    loadShip();
    loadMine();
    loadElevator();
    loadStorage();
    run(call([this] { loadUnloadmanager(); }));
    scheduleUpdate();
    return true;
}

void MinerPanel::loadScrollScreen() {
    container_ = Node::create();
    scrollView_ = addChild(createWindowScrollView(container_));
    scrollView_->setBounceable(false);
    for (int number = 1; number <= kBackgrounds; ++number) addBackground(number);
    deepenTo(backgroundsDepth_);
    scrollView_->setContentOffset({0, panelSize_.height - container_->height()});
}

float MinerPanel::addBackground(int number) {
    const Ref<Sprite> slice = mine_style::sprite("coal-mine-bg-" + std::to_string(number) + ".jpg", {0, 1});
    stretchAcross(*slice, panelSize_.width);
    container_->addChildAt({0, heightAt(backgroundsDepth_)}, slice, kBackgroundZ);
    backgroundsDepth_ += slice->height();
    return slice->height();
}

void MinerPanel::deepenTo(float depth) {
    // The container's y runs up from its bottom, while the mine is laid out by depth from its top. So when it grows
    // downwards, everything on it moves up by as much.
    const Vec2 rise{0, depth * deviceScale() - container_->height()};
    if (rise.y > 0) {
        for (Node* child : container_->children()) child->setPosition(child->position() + rise);
        container_->setContentSize({panelSize_.width, container_->height() + rise.y});
        // The view stays where it was.
        scrollView_->setContentOffset(scrollView_->contentOffset() - rise);
    }
    // The last picture may hang below the content, where the view never shows it. One that could not be read has no
    // height to repeat, and the rock then ends where it does.
    while (backgroundsDepth_ < depth && addBackground(kBackgrounds) > 0) {
    }
}

float MinerPanel::heightAt(float depth) const {
    return container_->height() - depth * deviceScale();
}

void MinerPanel::loadShip() {
    const Ref<Sprite> ship = mine_style::sprite("miner-ship.png", {0, 1});
    stretchAcross(*ship, panelSize_.width);
    container_->addChildAt({0, heightAt(kShipDepth)}, ship);
}

void MinerPanel::loadMine() {
    for (const DBMyMine& row : DBMyMine::allMyMine()) addShaft(row);
    loadAddMineButton();
    offerNextShaft();
    guideToFirstShaft();
}

void MinerPanel::addShaft(const DBMyMine& row) {
    const Vec2 place{kShaftFromLeft * deviceScale(), heightAt(depthOfShaft(mines_.size()))};
    const int shaftNumber = static_cast<int>(mines_.size()) + 1;
    mines_.push_back(container_->addChildAt(place, Mine::create(row, shaftNumber), kShaftZ));
}

void MinerPanel::loadAddMineButton() {
    addMineButton_ = container_->addChild(ScrollableButton::create(mine_style::image("btn-1.png")), kAddMineButtonZ);
    addMineButton_->setScale(deviceScale());
    addMineButton_->setCallback([this](Node*) { btnAddMineCallBack(); });
    const float quarter = addMineButton_->height() / 4;
    addHalfHeightLabel(*addMineButton_, "New Farm", 28, quarter);
    priceLabel_ = addHalfHeightLabel(*addMineButton_, "", 30, 5 - quarter);
}

void MinerPanel::loadElevator() {
    std::vector<DBMyElevator> rows = DBMyElevator::allMyElevator();
    if (rows.empty()) rows.push_back(MachineRecord::insertElevator());
    const Vec2 place{kElevatorFromLeft * deviceScale(), heightAt(kDeckDepth)};
    for (const DBMyElevator& row : rows)
        Elevators.push_back(container_->addChildAt(place, Elevator::create(row), kSurfaceMachineZ));
}

void MinerPanel::loadStorage() {
    std::vector<DBMyStorage> rows = DBMyStorage::allMyStorage();
    if (rows.empty()) rows.push_back(MachineRecord::insertStorage());
    const Vec2 place{container_->width() - kStorageFromRight * deviceScale(), heightAt(kDeckDepth)};
    for (const DBMyStorage& row : rows)
        Storages.push_back(container_->addChildAt(place, Storage::create(row), kSurfaceMachineZ));
}

void MinerPanel::btnAddMineCallBack() {
    mine_style::playSound("buy-land.mp3");
    FeedbackHelper::giveHapticFeedback(FeedbackHelper::kLight);
    const std::string price = nextShaftPrice();
    if (!doIHaveEnoughCoin(price)) {
        mine_style::playSound("not-enough-coin.mp3");
        return showAlert("Not Enough Coin");
    }

    DBMyMine row;
    // A shaft needs the lift and the storage in the save, which may have refused them when the mine opened.
    MachineRecord& lift = Elevators.front()->record();
    MachineRecord& storage = Storages.front()->record();
    const auto saveShaft = [&] {
        return lift.saveIfUnsaved() && storage.saveIfUnsaved() && MachineRecord::insertShaft(row);
    };
    if (!Resources::sharedManager()->payFor(Resources::kCoins, price, saveShaft, lift, storage)) return;
    mine_style::playSound("buy-land.mp3");
    addShaft(row);
    offerNextShaft();
    guideToFirstShaft();
    loadUnloadmanager();
    for (Elevator* elevator : Elevators) elevator->loadDestination();
}

std::string MinerPanel::nextShaftPrice() const {
    return DBShaftInfo::getMinePuchasePrice(static_cast<int>(mines_.size()) + 1, MachineRecord::kType);
}

void MinerPanel::offerNextShaft() {
    // The rock reaches as deep as the next shaft will, so that the button and every shaft stay in reach.
    deepenTo(depthOfShaft(mines_.size()) + kShaftSpacing / 2);
    const float depth = mines_.empty() ? kFirstShaftDepth : depthOfShaft(mines_.size() - 1) + kButtonBelowLastShaft;
    addMineButton_->setPosition({container_->width() / 2, heightAt(depth)});
    offeredPrice_ = nextShaftPrice();
    mine_style::showAmount(*priceLabel_, offeredPrice_);
    animateAddMineButton();
}

void MinerPanel::update(float /*seconds*/) {
    // Coins come and go in many places, the other modes among them.
    if (doIHaveEnoughCoin(offeredPrice_) != isOfferAffordable_) animateAddMineButton();
}

void MinerPanel::animateAddMineButton() {
    const bool isAffordable = doIHaveEnoughCoin(offeredPrice_);
    priceLabel_->setColor(isAffordable ? kWhite : kRed);
    if (isAffordable == isOfferAffordable_) return;
    isOfferAffordable_ = isAffordable;
    Sprite& picture = *addMineButton_->getImage();
    picture.stopAction(kBlinkAction);
    picture.setColor(kWhite);
    if (isAffordable) picture.run(mine_style::blink(0), kBlinkAction);
}

}  // namespace game
