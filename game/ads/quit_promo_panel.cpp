/*
 * Builds the quit question in one of two layouts and answers its taps. The first, made by init, is
 * a scrolling table with a card for each entry of the ads list, between a top bar and a bottom bar
 * with Yes and No. The second, made by loadDefault, shows a single game drawn from the reward
 * list. Both set isDefaultLayout_ before anything else, since loadOtherButtons reads it to place
 * the answers. A tap finds its game through the button's tag, which is an index into the ads list
 * for a card and into the reward list for the play button.
 */
#include "ads/quit_promo_panel.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "ads/cross_promo_unit.h"
#include "app/layout.h"
#include "app/localization_manager.h"
#include "app/scrollable_button.h"

namespace game {
namespace {

constexpr const char* kPanelName = "QuitPromoPanel";
constexpr int kYesTag = 1;
constexpr int kNoTag = 2;
constexpr Color kNightBlue{2, 19, 50};
constexpr Color kPaperWhite{255, 254, 253};

// In design units
constexpr float kCardSide = 450;
constexpr float kTableMargin = 100;
constexpr float kButtonRowY = 40;

const std::string kCardFolder = folder::kAds + "Background/";
const std::string kGameButtonImage = folder::kQuitPanel + "downlod-btn.png";

/// How far "Yes" and "No" stand from the middle of the screen.
struct AnswerOffsets {
    float yes;
    float no;
};

// The list layout uses these on every screen, the default layout only on a narrow one.
constexpr AnswerOffsets kCentredAnswers{-170, 170};

/// Where the parts of the default layout stand, in design units.
struct Arrangement {
    /// From the middle of the screen.
    Vec2 icon;
    Vec2 title;
    Vec2 storeLogo;
    /// From the middle of its lower edge.
    Vec2 gameButton;
    AnswerOffsets answers;
};

// The three buttons share the bottom row at steps of 350: Yes at -350, No at 0 and the game button
// at 350.
constexpr Arrangement kSideBySide{.icon = {-300, 125},
                                  .title = {-300, 50},
                                  .storeLogo = {-300, -100},
                                  .gameButton = {350, kButtonRowY},
                                  .answers = {-350, 0}};
// With both answers centred, the game button moves up to 180, above the question at 100 and the
// answers at 40.
constexpr Arrangement kStacked{
    .icon = {-80, 400}, .title = {0, -232}, .storeLogo = {80, 400}, .gameButton = {0, 180}, .answers = kCentredAnswers};

/// Side by side, the outer buttons would hang over the edges of an upright screen.
bool fitsSideBySide() {
    // In design units: at a device scale of 2 the safe area has to be at least 2080 wide.
    constexpr float kSideBySideWidth = 1040;
    return director().safeArea().size.width >= kSideBySideWidth * deviceScale();
}

const Arrangement& defaultArrangement() {
    return fitsSideBySide() ? kSideBySide : kStacked;
}

void addLogo(Node& card, const CrossPromoUnit& unit, bool isInstalled) {
    Node* stage = card.addChildAt({0, -120}, promotion::createStage(1));
    // Both factors divide by the stage's width, which keeps its proportions on a square card: for
    // a side of 450 the factor is about 0.59, and the stage becomes 450 wide and 337.5 high.
    stage->setScale(card.width() / promotion::kStageSize.width, card.height() / promotion::kStageSize.width);
    if (!isInstalled) promotion::addRibbon(*stage, folder::kQuitPanel + "new.png");
    stage->addChild(unit.getAnimationLogo(), 1);
}

void addPoster(Node& cell, Size card, const std::string& pictureName) {
    const std::string image = kCardFolder + pictureName + ".jpg";
    const Ref<Sprite> poster =
        Sprite::create(GameApplication::isFileExists(image) ? image : folder::kAds + "adloding-default.jpg");
    // The poster's top edge lies 10 below the card's: on a card 450 high, a poster of 300 is
    // centred at 290 and reaches up to 440. The order -1 puts it behind the card, which is a child
    // of the same cell.
    cell.addChildAt({card.width / 2, card.height - poster->height() / 2 - 10}, poster, -1);
}

void addInvitation(Node& cell, Size card, bool isInstalled) {
    // A plain sprite without a callback, because the card handles the tap. Its lower edge stands
    // 25 above the card's.
    const Ref<Sprite> sign = Sprite::create(kGameButtonImage);
    promotion::addButtonText(*sign, promotion::invitation(isInstalled), 5);
    cell.addChildAt({card.width / 2, sign->height() / 2 + 25}, sign, 10);
}

// The tag is what the handler later reads from its sender. The text is a child of the button, so
// it needs no scaling of its own.
Ref<Menu> createChoice(const std::string& image, const std::string& text, int tag, TapHandler handler) {
    const Ref<MenuItem> button = scaled(deviceScale(), StorePanel::createButton(image));
    button->setTag(tag);
    button->setCallback(std::move(handler));
    promotion::addButtonText(*button, text);
    return Menu::create(button);
}

}  // namespace

bool QuitPromoPanel::init() {
    if (!initWithTouch()) return false;
    latest_ = this;
    loadButton();
    setName(kPanelName);
    loadMoreGameType();
    return true;
}

void QuitPromoPanel::loadMoreGameType() {
    isDefaultLayout_ = false;
    loadTopBar(folder::kQuitPanel + "quit-top-bar.png");
    loadTitleName();
    loadBackgroundColor(kNightBlue);
    loadBackground(folder::kQuitPanel + "bg-quit-promo.png");
    loadTableView();
    loadOtherButtons();
}

void QuitPromoPanel::loadTopBar(const std::string& image) {
    const Ref<MenuItem> bar = createButton(image);
    stretchAcross(*bar, director().windowSize().width);
    // The height is read after the stretching, so that the bar's final size decides where its
    // centre goes and its upper edge meets the top of the panel.
    addBar(bar, panelSize_.height - bar->scaledSize().height / 2);
}

void QuitPromoPanel::addBar(MenuItem* bar, float y) {
    bar->setCallback([this](Node* sender) { blankClicked(sender); });
    addChildAt({panelSize_.width / 2, y}, Menu::create(bar), 2);
}

void QuitPromoPanel::loadTitleName() {
    const float s = deviceScale();
    // Must come before the lines that restyle titleLabel_.
    loadTitle("Try A New Game");
    titleLabel_->setColor(kWhite);
    titleLabel_->setPosition(titleLabel_->position() - Vec2(0, 40 * s));
    titleLabel_->setFontSize(40 * s);
    titleLabel_->enableBold();
    addChildAt({120 * s, panelSize_.height - 30 * s}, scaled(s, Sprite::create(folder::kQuitPanel + "google-play.png")),
               100);
}

void QuitPromoPanel::loadTableView() {
    const float s = deviceScale();
    TableSource* source = this;
    const Size viewSize{panelSize_.width, panelSize_.height - 2 * kTableMargin * s};
    // Shifts the view so that the column of cards is centred: on a panel 640 wide at scale 1, the
    // cards start at x = 95.
    const Vec2 corner{(panelSize_.width - kCardSide * s) / 2, kTableMargin * s};
    addChildAt(corner, TableView::create(source, viewSize), 1)->reloadData();
}

int QuitPromoPanel::cellCount() const {
    return static_cast<int>(AdsManager::sharedManager()->adsList().size());
}

Size QuitPromoPanel::cellSize() const {
    // Has to agree with the scale that fillCell gives the cell: at a device scale of 1.5 a row
    // takes 675.
    return Size{kCardSide, kCardSide} * deviceScale();
}

void QuitPromoPanel::fillCell(Node& cell, int index) {
    const CatalogueEntry& entry = AdsManager::sharedManager()->ad(index);
    const bool isInstalled = promotion::isInstalled(entry.bundleId);
    cell.setScale(deviceScale());

    const Ref<ScrollableButton> card = ScrollableButton::create(kCardFolder + "adloading-cellbg.png");
    card->setTag(index);
    card->setCallback([this](Node* sender) { buttonClicked(sender); });
    cell.addChildAt(card->centre(), card);

    // An entry without a valid unit gets its still picture instead. The animation is a child of
    // the card, the picture a child of the cell.
    if (const CrossPromoUnit unit = CrossPromoUnit::create(&entry); unit.valid) {
        addLogo(*card, unit, isInstalled);
    } else {
        addPoster(cell, card->contentSize(), entry.loading);
    }
    addInvitation(cell, card->contentSize(), isInstalled);
}

void QuitPromoPanel::loadOtherButtons() {
    const float s = deviceScale();
    const Ref<MenuItem> bar = scaled(s, createButton(folder::kQuitPanel + "black-bar.png"));
    addBar(bar, bar->scaledSize().height / 2);
    addChildAt({panelSize_.width / 2, 100 * s},
               scaled(s, boldFaceLabel(localized("DO YOU WANT TO QUIT THIS GAME?"), 35, kWhite)), 2);

    const AnswerOffsets offsets = isDefaultLayout_ ? defaultArrangement().answers : kCentredAnswers;
    loadAnswerButton("Yes", kYesTag, offsets.yes);
    loadAnswerButton("No", kNoTag, offsets.no);
}

// The offset counts from the middle of the panel: at a width of 640 and scale 1, the centred
// answers stand at x = 150 and x = 490.
void QuitPromoPanel::loadAnswerButton(const std::string& text, int tag, float offset) {
    const Ref<Menu> answer = createChoice(folder::kQuitPanel + "yes-no-btn.png", localized(text), tag,
                                          [this](Node* sender) { ExitCallBack(sender); });
    addChildAt(Vec2(panelSize_.width / 2, 0) + Vec2(offset, kButtonRowY) * deviceScale(), answer, 2);
}

// The ad has to be loaded before the game info, because loadAd chooses the icon and title that
// showGameInfo draws.
void QuitPromoPanel::loadDefault() {
    isDefaultLayout_ = true;
    loadBackgroundColor(kPaperWhite);
    loadAd();
    showMessage();
    loadOtherButtons();
    showGameInfo();
}

void QuitPromoPanel::loadAd() {
    const float stageWidth = promotion::kStageSize.width;
    // The stage may never be wider than the panel: at device scale 1 and a width of 640, the limit
    // of 640 / 768, about 0.83, wins over 0.9.
    const float scale = std::min(0.9f * deviceScale(), panelSize_.width / stageWidth);
    const Size window = director().windowSize();
    // Side by side, the stage touches the right edge of the window and leaves the left to the
    // icon, title and store logo.
    const float x = fitsSideBySide() ? window.width - stageWidth / 2 * scale : panelSize_.width / 2;
    Node* stage = addChildAt({x, window.height / 2 - 220 * scale}, promotion::createStage(scale));
    promotion::addRibbon(*stage, folder::kQuitPanel + "free.png");

    const AdsManager& ads = *AdsManager::sharedManager();
    // Gives the stage a logo even when the reward list is empty. The icon and title then keep
    // their initial values.
    CrossPromoUnit unit = CrossPromoUnit::create(nullptr);
    if (!ads.rewardList().empty()) {
        // Drawn once and passed on, so that the animation, the icon, the title and the button all
        // belong to the same game.
        const int index = ads.drawRewardIndex();
        unit = CrossPromoUnit::create(&ads.reward(index));
        promotedIcon_ = unit.icon;
        promotedTitle_ = unit.title;
        loadGameButton(index);
    }
    stage->addChild(unit.getAnimationLogo(), 1);
}

void QuitPromoPanel::loadGameButton(int index) {
    const bool isInstalled = promotion::isInstalled(AdsManager::sharedManager()->getAdsRewardBundleId(index));
    const Ref<Menu> button = createChoice(kGameButtonImage, promotion::invitation(isInstalled), index,
                                          [this](Node* sender) { PlayNowCallBack(sender); });
    // Above the bottom bar, which is loaded later and would otherwise hide it and take its touches.
    addChildAt(Vec2(panelSize_.width / 2, 0) + defaultArrangement().gameButton * deviceScale(), button, 3);
}

void QuitPromoPanel::showGameInfo() {
    const float s = deviceScale();
    const Arrangement& places = defaultArrangement();
    addChildAt(centre() + places.icon * s, promotion::createIcon(folder::kAds + promotedIcon_), 1);
    addChildAt(centre() + places.title * s, createLabel(promotedTitle_, 36), 1);
    addChildAt(centre() + places.storeLogo * s, scaled(s, Sprite::create(folder::kQuitPanel + "play-store-logo.png")),
               1);
}

int QuitPromoPanel::getVideoId(int index) {
    const PromotedGame* promoted = findPromotedGame(AdsManager::sharedManager()->getAdsBundleId(index));
    return promoted ? promoted->videoId : 0;
}

void QuitPromoPanel::buttonClicked(Node* sender) {
    AdsManager& ads = *AdsManager::sharedManager();
    ads.openURLAds(ads.getAdsBundleId(sender->tag()), kPanelName);
}

void QuitPromoPanel::PlayNowCallBack(Node* sender) {
    AdsManager& ads = *AdsManager::sharedManager();
    ads.openURLAds(ads.getAdsRewardBundleId(sender->tag()), kPanelName);
}

// Either answer closes the panel, and Yes also ends the application. The sender's tag is read
// after the removal, so the button must outlive it.
void QuitPromoPanel::ExitCallBack(Node* sender) {
    removeFromParent();
    if (sender->tag() == kYesTag) director().end();
}

}  // namespace game
