/*
 * Builds and closes a panel that covers the safe area. An initialisation sets `panelSize_`, which
 * the loaders then use to place bars, title and close buttons, so it has to run before them.
 * Layers stack by order: colour at -1, background at 0, bars at 1, title and close buttons at 2.
 * The cross button and a touch that ends outside a small window both close the panel through
 * `removeFromParent`.
 */
#include "app/store_panel.h"

#include "app/layout.h"

namespace game {

bool StorePanel::init() {
    panelSize_ = director().safeArea().size;
    setContentSize(panelSize_);
    return true;
}

bool StorePanel::initWithTouch() {
    if (!init()) return false;
    setTouchEnable();
    return true;
}

bool StorePanel::initWithSmallWindow() {
    isSmallWindow_ = initWithTouch();
    return isSmallWindow_;
}

void StorePanel::setTouchEnable() {
    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .wheel = [this](Vec2, float) { return blocksWheel(); }});
}

void StorePanel::onTouchEnded(const Touch& touch) {
    if (isOutsideSmallWindow(touch)) removeFromParent();
}

// The bounding box is in the panel's coordinates, so the touch is converted first.
// `hasSmallBackground` comes first because `background_` may still be null.
bool StorePanel::isOutsideSmallWindow(const Touch& touch) const {
    return hasSmallBackground() && !background_->boundingBox().contains(toLocal(touch.location));
}

void StorePanel::removeFromParent(bool cleanup) {
    removeAllChildren(cleanup);
    Node::removeFromParent(cleanup);
}

void StorePanel::crossCallBack() {
    audio::playEffect(kCloseSound);
    removeFromParent();
}

void StorePanel::loadColorLayer(Color color, std::uint8_t opacity) {
    colorLayer_ = addChild(createWindowLayer(color, opacity), -1);
}

void StorePanel::loadBackground(const std::string& image) {
    replaceBackground(image);
    stretchTo(*background_, director().windowSize());
    // Window centre in panel coordinates: with a 1000 by 2000 window and a safe area starting at
    // (0, 100), it is (500, 900).
    background_->setPosition(director().windowSize().centre() - director().safeArea().origin);
}

void StorePanel::loadSmallBackground(const std::string& image) {
    replaceBackground(image);
    background_->setScale(deviceScale());
    background_->setPosition(panelSize_.centre());
}

void StorePanel::replaceBackground(const std::string& image) {
    // `background_` may be null or hold a node that has already left, so only a current child is
    // removed.
    if (GameApplication::isContainObject(this, background_)) background_->removeFromParent();
    background_ = addChild(Sprite::create(image));
}

void StorePanel::loadTopBar(const std::string& image) {
    topBar_ = addChild(createTopBar(image), 1);
}

void StorePanel::loadBottomBar(const std::string& image) {
    bottomBar_ = addChild(Sprite::create(image), 1);
    stretchAcross(*bottomBar_, panelSize_.width);
    bottomBar_->setPosition({panelSize_.width / 2, bottomBar_->scaledSize().height / 2});
}

void StorePanel::loadTitle(const std::string& text) {
    const float s = deviceScale();
    if (GameApplication::isContainObject(this, titleLabel_)) titleLabel_->removeFromParent();
    // A centred small background has its top edge at half the sum of both heights. At scale 1, a
    // panel 1000 high and a background 600 high give 800, so the title stands at 760; without one
    // it stands at 965.
    const float y = hasSmallBackground() ? (panelSize_.height + background_->scaledSize().height) / 2 - 40 * s
                                         : panelSize_.height - 35 * s;
    titleLabel_ = addChildAt({panelSize_.width / 2, y}, createLabel(text, 36 * s), 2);
    // The top bar sets the height of the title's box only if it was loaded before the title.
    const bool hasTopBar = GameApplication::isContainObject(this, topBar_);
    titleLabel_->setDimensions({panelSize_.width, hasTopBar ? topBar_->scaledSize().height : 100 * s});
}

void StorePanel::loadCrossButton(const std::string& image) {
    crossButton_ = createButton(image);
    // Scaled before it is placed, because `crossPosition` reads the scaled size.
    crossButton_->setScale(deviceScale());
    addCloseButton(crossButton_, hasSmallBackground() ? background_->boundingBox() : Rect{{}, panelSize_});
}

void StorePanel::loadBackButton(const std::string& image) {
    addCloseButton(createButton(image), {{}, panelSize_});
}

void StorePanel::addCloseButton(MenuItem* button, const Rect& area) {
    button->setTag(0);
    button->setCallback([this](Node*) { crossCallBack(); });
    addChildAt(crossPosition(area, *button), Menu::create(button), 2);
}

void StorePanel::highlightNode(Node& node) {
    // The colour to return to is read once, here, so call this while the node shows its resting
    // colour.
    node.run(repeatForever(sequence(tintTo(0.7f, grey(100)), tintTo(0.7f, node.color()))));
}

Size StorePanel::getTableViewContentSize() const {
    return {width(), getTableCellSize().height};
}

Vec2 StorePanel::getTableViewPosition() const {
    return {0, height() / 2 - 220 * deviceScale()};
}

Size StorePanel::getTableCellSize() const {
    return Size{300, 410} * deviceScale();
}

}  // namespace game
