/*
 * Creates the strip and two resource widgets, whose parts it finds by child name. The widgets stay
 * outside the node tree, so the Ref members keep them alive, and the raw pointers to their labels
 * and icon depend on those. init has to run before an amount is updated, since it fills in the
 * labels.
 */
#include "app/kavo_score_bar.h"

#include "app/layout.h"
#include "app/store_panel.h"
#include "data/custom_math.h"
#include "data/resources.h"

namespace game {
namespace {

constexpr int kBucksButtonTag = 3;
constexpr int kCoinsButtonTag = 10;

// The widget must contain both named children, as the results are used unchecked.
void bindButton(const Node& widget, int tag, TapHandler handler) {
    auto* button = widget.childNamed("menuResource")->childNamed<MenuItem>("btnResource");
    button->setTag(tag);
    button->setCallback(std::move(handler));
}

}  // namespace

bool KAVOScoreBar::init() {
    // Both widget loaders place their widget by this size, so it is set first.
    barSize_ = director().safeArea().size;
    bar_ = addChild(createTopBar(folder::kStore + "top-bar.png"));
    loadScoreBar();
    return true;
}

void KAVOScoreBar::loadScoreBar() {
    loadBucksWidget();
    loadCoinsWidget();
}

void KAVOScoreBar::loadBucksWidget() {
    const float s = deviceScale();
    bucksWidget_ = StorePanel::loadResourceScorBar(Resources::kBucks);
    // Keeps the widget's top right corner 20 and 10 units from the area's: at scale 1, a 200 by 60
    // widget in a 1000 by 600 area is centred at 880, 560.
    bucksWidget_->setPosition(Vec2(barSize_.width - 20 * s, barSize_.height - 10 * s) - bucksWidget_->centre());
    bucksAmountLabel_ = bucksWidget_->childNamed<Label>("lblResourceAmount");
    bindButton(*bucksWidget_, kBucksButtonTag, [this](Node* sender) { inAppCallBack(sender); });
}

void KAVOScoreBar::loadCoinsWidget() {
    coinsWidget_ = StorePanel::loadResourceScorBar(Resources::kCoins);
    coinsWidget_->setPosition({barSize_.width / 2, barSize_.height - coinsWidget_->height() / 2 - 10 * deviceScale()});
    coinsAmountLabel_ = coinsWidget_->childNamed<Label>("lblResourceAmount");
    coinsAmountLabel_->setColor(kWhite);
    coinsIcon_ = coinsWidget_->childNamed<Sprite>("imgResource");
    // Multiplies the scale the icon already has instead of replacing it.
    coinsIcon_->setScale(0.7f * coinsIcon_->scaleX());
    bindButton(*coinsWidget_, kCoinsButtonTag, [this](Node* sender) { scoreBarCallBack(sender); });
}

void KAVOScoreBar::updateScoreBarBucks() {
    const std::string bucks = Resources::sharedManager()->amountOfResource(Resources::kBucks);
    bucksAmountLabel_->setText(CustomMath::abbreviationForValue(bucks));
}

}  // namespace game
