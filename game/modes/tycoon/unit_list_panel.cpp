/*
 * Lays out a list panel: a background, a cross, a title and a table whose rows come from the
 * derived class. The table asks this object for its rows, so `loadUpdatedData` runs before each
 * load or reload. Sizes are design units times the device scale.
 */
#include "modes/tycoon/unit_list_panel.h"

#include <algorithm>

#include "app/layout.h"
#include "app/scrollable_button.h"
#include "modes/tycoon/tycoon_widgets.h"

namespace game {

Size UnitListPanel::cellSize() const {
    return Size{600, 140} * deviceScale();
}

void UnitListPanel::loadMenuItems() {
    tycoon::addBackButton(*this, panelSize_.width, [this](Node*) { btnMenuBackCallBack(); });
}

void UnitListPanel::loadWindow() {
    loadSmallBackground(tycoon::image("ManagerPanel/manager-bar.png"));
}

void UnitListPanel::spanPanelWidth() {
    stretchAcross(*background_, panelSize_.width);
}

void UnitListPanel::loadCross() {
    const float s = deviceScale();
    loadCrossButton(tycoon::image("ManagerPanel/cross-button.png"));
    // `rightmost` is measured in the panel, while the cross is placed in its parent, hence the
    // subtraction. At scale 1, with the parent at 0 and a cross 40 wide, a 640 panel allows 615
    // and so keeps 600; a 600 panel pulls it in to 575.
    const float rightmost = panelSize_.width - crossButton_->scaledSize().width / 2 - 5 * s;
    crossButton_->setPosition({std::min(600 * s, rightmost - crossButton_->parent()->position().x), -10 * s});
}

void UnitListPanel::loadTitleAndRows(const std::string& title) {
    loadTitle(title);
    titleLabel_->setColor(kWhite);
    setContentSize(background_->scaledSize());
    loadUpdatedData();
    run(call([this] { loadTableView(85, 25); }));
}

void UnitListPanel::loadTableView(float topMargin, float bottomMargin) {
    const float s = deviceScale();
    const Rect window = background_->boundingBox();
    // At scale 1, a window 500 high with margins 85 and 25 leaves a table 390 high that starts 25
    // above the window's bottom.
    const Size size{cellSize().width, window.size.height - (topMargin + bottomMargin) * s};
    tableView_ = addChildAt({(panelSize_.width - size.width) / 2, window.bottom() + bottomMargin * s},
                            TableView::create(this, size), 10);
    tableView_->reloadData();
}

void UnitListPanel::reloadInPlace(float shift) {
    loadUpdatedData();
    // The table is made later than the title, so a reload can come before it; the fresh rows are
    // then enough.
    if (!tableView_) return;
    // Taken before the rebuild and set again after it, so the list's place does not depend on what
    // the rebuild does to the offset.
    const Vec2 offset = tableView_->contentOffset();
    tableView_->reloadData();
    tableView_->setContentOffset(offset + Vec2(0, shift));
}

ScrollableButton* UnitListPanel::addRowBar(Node& cell, int index, float scale) const {
    const Ref<ScrollableButton> bar = scaled(scale, ScrollableButton::create(tycoon::image("ManagerPanel/bar-1.png")));
    bar->setTag(index);
    return cell.addChildAt(cellSize().centre(), bar);
}

}  // namespace game
