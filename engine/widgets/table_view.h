#pragma once

#include <map>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {

/// Says what the rows of a table are.
class TableSource {
public:
    virtual int cellCount() const = 0;
    virtual Size cellSize() const = 0;
    /// Builds a row on an empty cell, whose origin is the row's lower-left corner. The cell may be a reused one.
    virtual void fillCell(Node& cell, int index) = 0;

protected:
    ~TableSource() = default;
};

/// A scrolling list, row 0 at the top, that builds only the rows in view and reuses their cells.
class TableView : public Creatable<TableView, ScrollView> {
public:
    /// The source must outlive the table. No row is built before `reloadData`.
    bool init(TableSource* source, Size viewSize);

    /// Builds the rows in view anew, keeping the distance scrolled from the top.
    void reloadData();

protected:
    void didScroll() override;

private:
    void recycleCellsOutside(int first, int end);

    TableSource* source_ = nullptr;
    int rowCount_ = 0;
    float rowHeight_ = 0;
    std::map<int, Ref<Node>> shownCells_;
    std::vector<Ref<Node>> spareCells_;
};

}  // namespace engine
