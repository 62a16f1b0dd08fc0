/*
 * Draws a village from one stored number, the level. Raising or lowering it saves the new level
 * and then rebuilds: the old creatures go, landCountAt turns the level into a number of lands, a
 * creature is put on each, and the lands are shown or hidden at a width that depends on how many
 * there are. The land pieces are made once and reused by every rebuild. Touches draw a streak and
 * a glow, and a timer brings in the walkers one by one.
 */
#include "modes/village/zan_game_node.h"

#include <algorithm>

#include "app/layout.h"
#include "bridges/feedback_helper.h"
#include "data/db_product_info.h"
#include "data/db_zan_user_product.h"
#include "engine/base/random.h"
#include "engine/storage/settings.h"
#include "modes/village/zan_human.h"

namespace game {
namespace {

template <class T>
using PerLand = std::array<T, ZANGameNode::kLandCount>;

constexpr const char* kLevelKey = "UserLevel";

/// The number in the name of each land's picture.
constexpr PerLand<int> productLandIdList{1, 2, 3, 4, 5, 6, 7};
constexpr PerLand<int> kLandProducts{2808, 2826, 2858, 2860, 2827, 2809, 2811};
/// How far each land lies above the middle of the screen.
constexpr PerLand<float> kLandHeights{0, 200, -200, 400, -400, 600, -600};
/// The width of every land while one, two, ... seven are unlocked.
constexpr PerLand<float> kLandWidths{500, 460, 430, 400, 350, 320, 300};

// The two pieces share out a picture of 512 by 512: 312 rows for the back and 200 for the front.
constexpr Rect kBackPiece{{0, 200}, {512, 312}};
constexpr Rect kFrontPiece{{0, 0}, {512, 200}};
constexpr int kFrontPieceZ = 1000;
constexpr float kLandGrowSeconds = 0.2f;

constexpr int kCreatureAgeCode = 1;
constexpr int kCreatureSequence = 1;
constexpr float kCreatureScale = 1.25f;

constexpr int kLevelLabelZ = 10;
constexpr int kRaiseTag = 1;
constexpr int kLowerTag = 2;
constexpr int kLowestLevel = 1;

constexpr float kStreakFadeSeconds = 0.3f;
constexpr float kStreakShortestSegment = 1;
constexpr float kStreakWidth = 10;
constexpr float kGlowSeconds = 0.5f;

constexpr const char* kWalkerSchedule = "walkers";
constexpr int kWalkerCount = 5;
constexpr float kSecondsBetweenWalkers = 2;
constexpr int kFarmer = 9918;
constexpr int kGardener = 9919;

/// After the seventh land the village starts over. A negative level has none, unless it is a multiple of seven.
int landCountAt(int level) {
    const int remainder = level % ZANGameNode::kLandCount;
    return remainder == 0 ? ZANGameNode::kLandCount : std::max(remainder, 0);
}

// A stored level above the highest comes down to it: 5 with a highest of 3 gives 3.
int raisedLevel(int level, int highest) {
    return level >= highest ? highest : level + 1;
}

// A level below the lowest comes up to it, so 0 gives 1.
int loweredLevel(int level) {
    return level <= kLowestLevel ? kLowestLevel : level - 1;
}

Ref<Sprite> createLandPiece(int landIndex, const Rect& piece) {
    const std::string image = folder::kProductLand + 'l' + std::to_string(productLandIdList.at(landIndex)) + ".png";
    Ref<Sprite> sprite = Sprite::create(image, piece);
    // Starts at the narrowest width, the one for seven lands; showLand sets the width that fits.
    sprite->setScale(kLandWidths.back() * deviceScale() / sprite->width());
    sprite->setVisible(false);
    return sprite;
}

}  // namespace

// The lands have to exist before loadProductForLevel, which hangs creatures on them and changes
// their visibility.
bool ZANGameNode::init() {
    if (!initWithTouch()) return false;
    loadStartBackgroundColor();
    loadData();
    loadProductLand();
    loadProductForLevel();
    loadLevelButton();
    loadHuman();
    const std::string streakImage = folder::kStore + "streak.png";
    streak_ = addChild(
        MotionStreak::create(kStreakFadeSeconds, kStreakShortestSegment, kStreakWidth, kWhite, streakImage), 1);
    return true;
}

int ZANGameNode::getUserLevel() {
    return settings::integer(kLevelKey);
}

void ZANGameNode::updateUserLevel(int level) {
    settings::setInteger(kLevelKey, level);
}

void ZANGameNode::loadData() {
    // Reads the creatures' catalogue into its cache.
    DBProductInfo::getAllProductInfo();
    // The highest level is one less than the number of rows, so eight rows allow level 7.
    highestLevel_ = static_cast<int>(DBZanUserProduct::getAllZanUserProduct().size()) - 1;
}

void ZANGameNode::loadProductLand() {
    for (int index = 0; index < kLandCount; ++index) {
        auto& [back, front] = lands_[index];
        back = addChildAt(getPositionForProducutLand(index), createLandPiece(index, kBackPiece));
        front = addChild(createLandPiece(index, kFrontPiece), kFrontPieceZ);
        // Places the front piece half its height above the back one's bottom edge. This needs the
        // scale that createLandPiece gave, so it has to happen before showLand shrinks hidden
        // pieces to 0.
        front->setPosition({back->position().x, back->boundingBox().bottom() + front->scaledSize().height / 2});
    }
}

Vec2 ZANGameNode::getPositionForProducutLand(int landIndex) const {
    return panelSize_.centre() + Vec2(0, kLandHeights.at(landIndex) * deviceScale());
}

void ZANGameNode::loadProductForLevel() {
    // The member list is emptied first, and the references in the old list keep the bodies alive
    // while they are removed.
    for (ProductBody* body : std::exchange(productBodies_, {})) body->removeFromParent();
    // loadProduct can only raise this count, so without the reset a lower level would keep its
    // former lands.
    unlockedLands_ = 0;
    loadProductForLevel(getUserLevel());

    // Runs after all creatures are loaded, because the scale of every land depends on the final
    // count.
    for (int index = 0; index < kLandCount; ++index) {
        if (index < unlockedLands_) {
            showLand(index);
        } else {
            for (Sprite* piece : {lands_[index].back, lands_[index].front}) piece->setVisible(false);
        }
    }
}

void ZANGameNode::loadProductForLevel(int level) {
    for (int index = 0; index < landCountAt(level); ++index) loadProduct(kLandProducts[index], index);
}

void ZANGameNode::loadProduct(int productId, int landIndex) {
    const float s = deviceScale();
    Sprite* ground = lands_.at(landIndex).back;
    const Ref<ProductBody> body = anchored(kCentreAnchor, ProductBody::create(productId, kCreatureAgeCode, false));
    body->startNewAnimation(kCreatureSequence);
    body->setScale(kCreatureScale * s);
    // As a child of the back piece, the creature is hidden, shown and scaled together with its
    // land.
    ground->addChildAt(ground->centre() - Vec2(0, 32 * s), body);
    productBodies_.push_back(body);
    unlockedLands_ = std::max(unlockedLands_, landIndex + 1);
}

// A hidden land grows from nothing, and a visible one changes from its present size. Going from
// level 7 to 8 leaves one land, which grows from width 300 to 500.
void ZANGameNode::showLand(int landIndex) {
    const float scale = getScaleValue(landIndex);
    for (Sprite* piece : {lands_[landIndex].back, lands_[landIndex].front}) {
        if (!piece->isVisible()) piece->setScale(0);
        piece->setVisible(true);
        if (piece->scaleX() != scale) piece->run(scaleTo(kLandGrowSeconds, scale));
    }
}

float ZANGameNode::getScaleValue(int landIndex) const {
    // Three lands use kLandWidths[2], 430, which on a piece 512 wide at device scale 1 is a scale
    // of about 0.84. With no land the last width is taken, as there is no index -1.
    const float landWidth = unlockedLands_ > 0 ? kLandWidths[unlockedLands_ - 1] : kLandWidths.back();
    return landWidth * deviceScale() / lands_.at(landIndex).back->width();
}

void ZANGameNode::loadLevelButton() {
    const float s = deviceScale();
    levelLabel_ = addChild(createLabel(std::to_string(getUserLevel()), 30 * s), kLevelLabelZ);
    levelLabel_->setDimensions({panelSize_.width, 50 * s});
    // Its box stands on the bottom edge, so that none of the number is cut off.
    levelLabel_->setPosition(levelLabel_->centre());
    // On a short screen the lowest land lies behind it.
    levelLabel_->enableOutline(kWhite, 3 * s);

    const Ref<Menu> menu = Menu::create(createLevelButton("+1", kRaiseTag), createLevelButton("-1", kLowerTag));
    menu->alignVertically(10 * s);
    addChildAt({128 * s, panelSize_.height / 2 - 200 * s}, menu);
}

Ref<MenuItem> ZANGameNode::createLevelButton(const std::string& title, int tag) {
    const float s = deviceScale();
    Ref<MenuItem> button = scaled(s, createButtonWithTitle(folder::kVillageButton + "btn-level-up.png", title, 20 * s));
    // Both buttons share one callback, and the tag tells it which was pressed.
    button->setTag(tag);
    button->setCallback([this](Node* sender) { levelUpCallBack(*sender); });
    return button;
}

void ZANGameNode::updateLevelValue() {
    levelLabel_->setText(std::to_string(getUserLevel()));
}

void ZANGameNode::levelUpCallBack(const Node& sender) {
    const int level = getUserLevel();
    const int newLevel = sender.tag() == kRaiseTag ? raisedLevel(level, highestLevel_) : loweredLevel(level);
    // At either end of the range nothing changes, so there is no sound and no rebuild.
    if (newLevel == level) return;
    audio::playEffect(folder::kVillageSound + "level-up.mp3");
    // Stored first, because the label and the rebuild both read the level back from the settings.
    updateUserLevel(newLevel);
    updateLevelValue();
    loadProductForLevel();
}

bool ZANGameNode::onTouchBegan(const Touch& touch) {
    audio::playEffect(folder::kVillageSound + "village-button.mp3");
    FeedbackHelper::giveHapticFeedback(FeedbackHelper::kLight);
    setTouchAnimation(touch.location);
    // Clears the last stroke, so that the new one is not joined to it.
    streak_->reset();
    followFinger(touch);
    return true;
}

void ZANGameNode::followFinger(const Touch& touch) {
    streak_->extendTo(toLocal(touch.location));
}

void ZANGameNode::setTouchAnimation(Vec2 location) {
    const float s = deviceScale();
    Sprite* glow = addChildAt(location, scaled(0.2f * s, Sprite::create(folder::kPopUp + "glow-bar.png")));
    // Each touch gets its own glow, which grows from a fifth of its size to full and then removes
    // itself, so none has to be kept track of.
    glow->run(sequence(scaleTo(kGlowSeconds, s), removeSelf()));
}

void ZANGameNode::loadHuman() {
    walkersLeft_ = kWalkerCount;
    schedule(kWalkerSchedule, kSecondsBetweenWalkers, [this] { loadSingleHuman(); });
}

void ZANGameNode::loadSingleHuman() {
    // The count goes from 5 to 4, 3, 2, 1 and 0, adding a walker each time. The sixth call reaches
    // -1 and ends the schedule.
    if (--walkersLeft_ < 0) return unschedule(kWalkerSchedule);
    addChild(ZANHuman::create(random::next() % 2 ? kFarmer : kGardener));
}

}  // namespace game
