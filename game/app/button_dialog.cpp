/*
 * Builds a modal window, fills its button row and closes it again. `loadWindow` must come first,
 * because it creates the background and the row that the other methods use. `show` then lays out
 * the row and hangs the dialog on the heads-up layer, and a tap on a button reports its tag and
 * removes the dialog.
 */
#include "app/button_dialog.h"

#include "app/game_hud.h"
#include "app/layout.h"
#include "app/store_panel.h"

namespace game {
namespace {

constexpr int kDialogZ = 1000;
constexpr float kButtonGap = 25;

}  // namespace

void ButtonDialog::loadWindow(const Look& look) {
    look_ = look;
    setContentSize(director().safeArea().size);
    setAnchor(kCentreAnchor);
    setPosition(centre());
    addChild(StorePanel::createWindowLayer(kBlack, kHalfOpaque));
    background_ = addChildAt(centre(), scaled(deviceScale(), Sprite::create(look.backgroundImage)));
    buttonRow_ = addChildAt(centre() + look.buttonRowOffset * deviceScale(), Menu::create());
    setTouchEnable();
}

void ButtonDialog::setTouchEnable() {
    // Returning true claims the touch, and the wheel likewise, so that nothing under the window
    // reacts.
    addTouchListener({.began = [](const Touch&) { return true; },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .wheel = [](Vec2, float) { return true; }});
}

MenuItem* ButtonDialog::addButton(const std::string& image) {
    const Ref<MenuItem> button = scaled(deviceScale(), StorePanel::createButton(image));
    // The count is taken before the button joins the row, so the first gets 0 and the second 1.
    // This tag is the index that is reported.
    button->setTag(static_cast<int>(buttonRow_->children().size()));
    button->setCallback([this](Node* sender) { buttonCallBack(sender); });
    return buttonRow_->addChild(button);
}

void ButtonDialog::addButtonWithTitle(const std::string& title) {
    MenuItem* button = addButton(kAlertButtonImage);
    // The size is not multiplied by the device scale, because the label takes that from the button
    // it sits on.
    Label* label = button->addChildAt(button->centre(), boldFaceLabel(title, 24, look_.titleColor));
    label->setDimensions(button->contentSize());
    label->enableOutline(look_.titleOutlineColor, 1);
}

void ButtonDialog::loadCrossButton(const std::string& image) {
    const Ref<MenuItem> cross = scaled(deviceScale(), StorePanel::createButton(image));
    cross->setTag(0);
    cross->setCallback([this](Node*) { crossCallBack(); });
    // Without a picture the background has no useful box, so the cross is placed by the whole
    // dialog's area.
    const Rect area = background_->showsPicture() ? background_->boundingBox() : Rect{{}, contentSize()};
    addChildAt(StorePanel::crossPosition(area, *cross), Menu::create(cross), 2);
}

void ButtonDialog::show() {
    // Must precede the alignment, so that the added button is laid out too.
    if (buttonRow_->children().empty()) addButtonWithTitle("OK");
    buttonRow_->alignHorizontally(kButtonGap * deviceScale());
    application().gameHud->addChild(this, kDialogZ);
}

void ButtonDialog::buttonCallBack(Node* sender) {
    // Reports before the removal, which may release the dialog and the sender with it.
    report(sender->tag());
    removeFromParent();
}

void ButtonDialog::crossCallBack() {
    audio::playEffect(kCloseSound);
    removeFromParent();
}

}  // namespace game
