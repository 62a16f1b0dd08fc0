/*
 * Builds a titled pop-up holding a frame and a list, then serves as the list's source of rows. The
 * frame is placed first because the list takes its size and position from it, and both are handed
 * to the entrance animation last.
 */
#include "ads/default_pop_up.h"

#include "app/layout.h"
#include "app/scrollable_button.h"

namespace game {
namespace {

constexpr int kRowCount = 10;
constexpr float kRowHeight = 120;
constexpr float kFrameBelowMiddle = 50;
constexpr float kTopMargin = 10;
constexpr float kBottomMargin = 15;
constexpr float kMarketButtonInset = 90;

}  // namespace

bool DefaultPopUp::init() {
    if (!initWithTitle("PopUp")) return false;
    // Set only after the window was built, so a failed init leaves the earlier pop-up in place.
    last_ = this;
    setName("PopUpPanel");
    setTableBackImage();
    loadTableView();
    setAnimation();
    customizeNodeAnimation(*tableBack_);
    customizeNodeAnimation(*tableView_);
    return true;
}

void DefaultPopUp::setTableBackImage() {
    const float s = deviceScale();
    tableBack_ = addChildAt(panelSize_.centre() - Vec2{0, kFrameBelowMiddle * s},
                            scaled(s, Sprite::create(folder::kPopUp + "table-back.png")));
}

void DefaultPopUp::loadTableView() {
    const float s = deviceScale();
    const Size frame = tableBack_->scaledSize();
    const Size view{frame.width, frame.height - (kTopMargin + kBottomMargin) * s};
    // At a scale of 1 the list is 25 shorter than the frame and sits 2.5 above its middle, which
    // leaves 10 free at the top and 15 at the bottom.
    const Vec2 middle = tableBack_->position() + Vec2{0, (kBottomMargin - kTopMargin) / 2 * s};
    // Anchored in the middle like its frame, so that the two grow together during the entrance.
    tableView_ = addChildAt(middle, anchored(kCentreAnchor, TableView::create(this, view)), 15);
    // Has to wait until tableView_ is assigned, since cellSize reads its width.
    tableView_->reloadData();
}

int DefaultPopUp::cellCount() const {
    return kRowCount;
}

Size DefaultPopUp::cellSize() const {
    return {tableView_->width(), kRowHeight * deviceScale()};
}

void DefaultPopUp::fillCell(Node& cell, int index) {
    ScrollableButton* row = cell.addChildAt(
        cellSize().centre(), scaled(deviceScale(), ScrollableButton::create(folder::kPopUp + "bg-cell.png")));
    row->setTag(index);
    // Measured from the row's middle in unscaled units, as the row itself is scaled: an image 600
    // wide puts the button at 210.
    const Vec2 buttonPlace{row->getImage()->width() / 2 - kMarketButtonInset, 0};
    row->addChildAt(buttonPlace, ScrollableButton::create(folder::kPopUp + "market-btn.png"))->setTag(index);
}

}  // namespace game
