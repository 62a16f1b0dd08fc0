#pragma once

#include <string>

#include "app/store_panel.h"
#include "engine/widgets/table_view.h"

namespace game {

class ScrollableButton;

/// What the tycoon mode's lists share: a table of equal rows in a window across the panel.
class UnitListPanel : public StorePanel, public TableSource {
public:
    Size cellSize() const override;

    /// A Back button that closes the panel.
    void loadMenuItems();
    void btnMenuBackCallBack() { removeFromParent(); }

protected:
    /// Finds out what the rows are.
    virtual void loadUpdatedData() = 0;

    void loadWindow();
    void spanPanelWidth();
    /// Near the window's right end, and never outside the safe area.
    void loadCross();
    /// The table itself follows on the next frame.
    void loadTitleAndRows(const std::string& title);
    /// Fills the window but for two margins, in design units.
    void loadTableView(float topMargin, float bottomMargin);
    /// Finds the rows anew and rebuilds them, with the list moved up by `shift` from where it was.
    void reloadInPlace(float shift = 0);

    /// The bar that a row's contents are placed on, from its middle.
    ScrollableButton* addRowBar(Node& cell, int index, float scale) const;

    static constexpr Color kSmallPrint{60, 80, 94};

private:
    TableView* tableView_ = nullptr;
};

}  // namespace game
