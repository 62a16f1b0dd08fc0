// The pointer that leads a new player through the aquarium.

#include <array>

#include "app/layout.h"
#include "modes/aquarium/aquarium_panel.h"
#include "modes/aquarium/bottom_panel.h"
#include "modes/aquarium/plant_able_object.h"

namespace game {
namespace {

constexpr int kPointerZ = 100;

struct PointerPose {
    float rotation;
    /// Where the fingertip rests, in fractions of the target's size.
    Vec2 tip;
    Vec2 bob;
};

/// For the steps from 1 on. A row's button has its origin in its middle.
constexpr std::array<PointerPose, 5> kPoses{{{0, {0.5f, 1}, {0, 25}},
                                             {-90, {-0.5f, 0}, {-25, 0}},
                                             {0, {0.5f, 1}, {0, 25}},
                                             {-90, {-0.5f, 0}, {0, 25}},
                                             {180, {0.5f, 0}, {0, -25}}}};

Sprite* addPointer(Node& target, const PointerPose& pose) {
    const Ref<Sprite> pointer = anchored(kBottomAnchor, Sprite::create(folder::kAquarium + "btn-tutorial.png"));
    pointer->setRotation(pose.rotation);
    pointer->run(repeatForever(sequence(moveBy(0.5f, pose.bob), moveBy(0.25f, -pose.bob))));
    return target.addChildAt(pose.tip * Vec2(target.width(), target.height()), pointer, kPointerZ);
}

}  // namespace

void AquariumPanel::loadTutorial(int step) {
    if (step == tutorialStep_ && tutorialPointer_ && tutorialPointer_->isRunning()) return;
    tutorialStep_ = step;
    if (tutorialPointer_) tutorialPointer_->removeFromParent();
    Node* target = tutorialTarget(step);
    tutorialPointer_ = target ? addPointer(*target, kPoses[static_cast<std::size_t>(step - 1)]) : nullptr;
}

Node* AquariumPanel::tutorialTarget(int step) const {
    switch (step) {
        case kShopTab:
            return shopButton_;
        case kFirstRow:
            return shopPanel_->firstRowButton();
        case kFirstFish:
            return fishList_.empty() ? nullptr : fishList_.front();
        case kSecondRow:
            return shopPanel_->secondRowButton();
        case kLevelUp:
            return levelUpButton_;
        default:
            return nullptr;
    }
}

void AquariumPanel::guideAtStart() {
    if (fishList_.size() >= 2) return;
    // A fish that has never been upgraded comes before the second one, whatever that costs.
    loadTutorial(isFirstFishNew() && !canUpgradeFirstFish() ? kFirstFish : stepAtTanks());
}

void AquariumPanel::guideAfterFishTap() {
    if (fishList_.size() == 1) loadTutorial(stepAtTanks());
}

void AquariumPanel::guideAfterPurchase() {
    // A tap on the tab of the open drawer closes it.
    loadTutorial(fishList_.size() < 2 ? kShopTab : kNoPointer);
}

AquariumPanel::TutorialStep AquariumPanel::stepInOpenShop() const {
    if (fishList_.empty() || canUpgradeFirstFish()) return kFirstRow;
    return canBuySecondFish() ? kSecondRow : kShopTab;
}

AquariumPanel::TutorialStep AquariumPanel::stepAtTanks() const {
    return fishList_.empty() || canUpgradeFirstFish() || canBuySecondFish() ? kShopTab : kFirstFish;
}

bool AquariumPanel::isFirstFishNew() const {
    return !fishList_.empty() && fishList_.front()->record().level == 1;
}

bool AquariumPanel::canUpgradeFirstFish() const {
    return isFirstFishNew() && doIHaveEnoughCoin(fishList_.front()->getUpdatePrice());
}

bool AquariumPanel::canBuySecondFish() {
    const std::vector<DBFishInfo>& catalogue = DBFishInfo::getAllFishInfo();
    return catalogue.size() >= 2 && doIHaveEnoughCoin(catalogue[1].buy_price);
}

}  // namespace game
