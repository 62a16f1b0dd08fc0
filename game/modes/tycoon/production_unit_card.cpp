// How a ProductionUnit's card is built. Sizes are unscaled design units; only the unit itself is scaled.

#include "app/layout.h"
#include "engine/base/log.h"
#include "engine/scene/stencil_clip.h"
#include "modes/tycoon/production_unit.h"
#include "modes/tycoon/prosperon_panel.h"
#include "modes/tycoon/tycoon_widgets.h"

namespace game {
namespace {

using tycoon::image;

constexpr Color kBrownInk{73, 54, 0};
constexpr Color kDarkInk{0, 20, 35};
constexpr int kGaugeZ = 10;

// Dereferences the panel's scroll view, so a card can be built only after the panel has run
// loadScrollScreen.
const ScrollView& list() {
    return ProsperonPanel::sharedManager()->scrollView();
}

/// Adds a label that stands on `point`, or hangs from it.
Label* addAbove(Vec2 point, Node& parent, const Ref<Label>& label) {
    // Children are placed by their centre, so the label moves up by half its height: one 24 units
    // tall at y 5 gets its centre at 17 and its lower edge stays on 5.
    return parent.addChildAt(point + Vec2(0, label->height() / 2), label);
}

Label* addBelow(Vec2 point, Node& parent, const Ref<Label>& label) {
    return parent.addChildAt(point - Vec2(0, label->height() / 2), label);
}

}  // namespace

// The rectangle handed over has the size of the list's whole container, while the upgrade button's
// has the size of the view itself.
Ref<ScrollableButton> ProductionUnit::createCardButton(const std::string& picture) const {
    Ref<ScrollableButton> button = ScrollableButton::create(picture);
    button->setAreaRect(list(), {{}, list().container()->contentSize()});
    return button;
}

// The order matters: the card is a child of the background button and takes its size, and the
// upgrade button and the conveyor are then placed on the card.
void ProductionUnit::loadCard() {
    const std::string backdrop = tycoon::productImage(unitId(), "bg");
    backgroundButton_ = addChild(createCardButton(backdrop));
    backgroundButton_->setCallback([this](Node*) { btnBackGroundCallBack(); });

    // One picture serves as backdrop and stencil, so whatever is added to the card is cut to the
    // backdrop's outline. The size is set by hand because later placements are worked out from the
    // card's width and height.
    card_ = backgroundButton_->addChild(StencilClip::create(Sprite::create(backdrop)));
    card_->setContentSize(backgroundButton_->contentSize());
    loadUpgradeButton();
    conveyor_.emplace(*card_, unitId(), [this] { changeSpriteForLevel(); });
}

void ProductionUnit::loadUpgradeButton() {
    constexpr float kScale = 0.9f;
    upgradeButton_ = card_->addChild(scaled(kScale, ScrollableButton::create(image("buy-upgrade-button.png"))));
    upgradeButton_->setAreaRect(list(), {{}, list().contentSize()});
    // Half the scaled button plus a margin of 9 units. A button 180 by 72 after scaling gives an
    // inset of (99, 45), so on a card 600 by 300, whose origin is its centre, it lands at (201,
    // -105), in the lower right corner.
    const Vec2 inset = upgradeButton_->scaledSize().centre() + 10 * kScale;
    upgradeButton_->setPosition({card_->width() / 2 - inset.x, inset.y - card_->height() / 2});
    upgradeButton_->setCallback([this](Node*) { btnBuyCallBack(); });
    log::line("check pp " + std::to_string(list().position().x) + ' ' + std::to_string(list().position().y));

    priceLabel_ = addBelow({}, *upgradeButton_, emboldened(plainLabel(tycoon::priceText(nextPrice_), 24, kBrownInk)));
    expandLabel_ = addAbove({0, 5}, *upgradeButton_, boldFaceLabel("Expand x1", 20, kBrownInk));
}

// Lays a cover over the finished card, so loadCard must have run first. Its buy button and the
// card's upgrade button share one handler.
void ProductionUnit::loadWhenNorBought() {
    conveyorLock_ = card_->addChildAt({0, 30}, Sprite::create(image("lock.png")));
    overlay_ = addChild(createCardButton(image("background.png")));
    buyButton_ = overlay_->addChild(createCardButton(image("buy.png")));
    buyButton_->setCallback([this](Node*) { btnBuyCallBack(); });

    addAbove({}, *overlay_, emboldened(plainLabel(info_->unit_name, 36, kBrownInk)));
    addBelow({}, *overlay_, plainLabel(tycoon::priceText(info_->buy_price), 24, kDarkInk));

    // Side -1 is the left end and 1 the right, each with a margin of 25. With a button 400 wide
    // and a logo 80 wide the offset is 200 - 40 - 25 = 135. The node must exist before the call
    // because its width is measured.
    const auto insideEnd = [this](float side, const Node& node) {
        return Vec2(side * (buyButton_->width() / 2 - node.width() / 2 - 25), 0);
    };
    Sprite* logo = overlay_->addChild(tycoon::createLogoPlate(unitId()));
    logo->setPosition(insideEnd(-1, *logo));
    overlayLock_ = overlay_->addChild(Sprite::create(image("lock.png")));
    overlayLock_->setPosition(insideEnd(1, *overlayLock_));
}

// Needs the upgrade button and the conveyor from loadCard. The tutorial call changes something
// only while the buy step is current, so building a unit bought long ago does not disturb a later
// step.
void ProductionUnit::loadWhenBought() {
    loadProductionBar();
    loadLevelBar();
    loadManagerButton();
    if (hasManager()) loadManager();
    levelUpgradeAndProgress();
    ProsperonPanel::sharedManager()->advanceTutorialFrom(ProsperonPanel::kBuyStep);
}

void ProductionUnit::loadProductionBar() {
    Sprite* back = card_->addChild(Sprite::create(image("production-time-remain-back-bar.png")), kGaugeZ);
    // The card's origin is its centre, so minus the card's centre is its lower left corner. Adding
    // the bar's own centre puts the bar's corner there, and the last term moves it inwards.
    back->setPosition(-card_->centre() + back->centre() + Vec2(20, 30));
    productionBar_ = back->addChildAt(back->centre(), Progress::create(image("production-time-remain-top-bar.png")));

    incomeLabel_ = addBelow({50, 0}, *back, emboldened(plainLabel("1", 24, kWhite)));
    incomeLabel_->enableOutline(grey(100), 1);
    // The label is made before it is added because its width sets its place: on a bar 300 wide, a
    // text 60 wide is centred at 270 and ends flush with the bar.
    const Ref<Label> time = plainLabel(StorePanel::getClockTimeString(0), 24, kDarkInk);
    timeLabel_ = addBelow({back->width() - time->width() / 2, 0}, *back, time);
}

void ProductionUnit::loadLevelBar() {
    constexpr float kScale = 1.75f;
    // The gauge hangs on the conveyor's machine and not on the card, so it follows whatever moves
    // or scales the machine.
    Sprite* back = conveyor_->machine().addChild(scaled(kScale, Sprite::create(image("Levl-bar-bg.png"))), kGaugeZ);
    back->setPosition(back->centre() + Vec2(17.5f, 7.5f) * kScale);
    levelBar_ = back->addChildAt(back->centre(), Progress::create(image("Levl-bar-fr.png")));
    levelLabel_ = back->addChildAt(back->centre(), emboldened(plainLabel("1", 12, kWhite)));
}

void ProductionUnit::loadManagerButton() {
    managerButton_ = card_->addChild(scaled(0.65f, createCardButton(image("manager-bg.png"))));
    // Distance between the two centres: half of each scaled width plus a gap of 10. Widths of 130
    // and 170 give 160. The upgrade button must already be in place.
    const float apart = (managerButton_->scaledSize().width + upgradeButton_->scaledSize().width) / 2 + 10;
    managerButton_->setPosition(upgradeButton_->position() - Vec2(apart, 0));
    managerButton_->setCallback([this](Node*) { btnAddManagerCallBack(); });
    managerPicture_ = managerButton_->addChild(Sprite::create(image("Manager/manager-blank.png")));
}

}  // namespace game
