/*
 * Keeps cells only for the rows that cross the window. ScrollView calls didScroll after each move,
 * which first returns the cells of rows that left to a spare list and then fills cells for rows
 * that came in. Row numbers count down from the top while y counts up from the bottom, so
 * positions are converted through topOffset.
 */
#include "engine/widgets/table_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool TableView::init(TableSource* source, Size viewSize) {
    source_ = source;
    if (!ScrollView::init(viewSize, Node::create())) return false;
    // Starting at the top makes the scrolled distance 0, which the first reloadData then keeps.
    setContentOffset({0, topOffset()});
    return true;
}

void TableView::reloadData() {
    // Must be measured before the container's height changes, because topOffset depends on it.
    const float scrolled = contentOffset().y - topOffset();
    // The range is empty, so all shown cells are recycled and the rows get built again.
    recycleCellsOutside(0, 0);
    rowCount_ = source_->cellCount();
    rowHeight_ = source_->cellSize().height;
    container()->setContentSize({width(), rowHeight_ * static_cast<float>(rowCount_)});
    setContentOffset({0, topOffset() + scrolled});
}

void TableView::didScroll() {
    if (rowHeight_ <= 0) return;
    const float scrolled = contentOffset().y - topOffset();
    const int first = std::max(0, static_cast<int>(std::floor(scrolled / rowHeight_)));
    // The end is exclusive: with rows of 100, a window of 250 and 130 scrolled, first is 1 and end
    // is 4.
    const int end = std::min(rowCount_, static_cast<int>(std::ceil((scrolled + height()) / rowHeight_)));
    recycleCellsOutside(first, end);

    for (int index = first; index < end; ++index) {
        if (shownCells_.contains(index)) continue;
        if (spareCells_.empty()) spareCells_.push_back(Node::create());
        Node* cell = shownCells_[index] = spareCells_.back();
        spareCells_.pop_back();
        // With 10 rows of 100, row 0 lies at y 900 and row 9 at 0.
        container()->addChildAt({0, rowHeight_ * static_cast<float>(rowCount_ - 1 - index)}, cell);
        source_->fillCell(*cell, index);
    }
}

void TableView::recycleCellsOutside(int first, int end) {
    std::erase_if(shownCells_, [&](const auto& row) {
        const auto& [index, cell] = row;
        if (index >= first && index < end) return false;
        cell->removeFromParent();
        cell->removeAllChildren();
        spareCells_.push_back(cell);
        return true;
    });
}

}  // namespace engine
