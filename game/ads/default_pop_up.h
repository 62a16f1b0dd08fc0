#pragma once

#include "ads/small_pop_up.h"
#include "engine/widgets/table_view.h"

namespace game {

/// The pattern for a pop-up with a list: ten blank rows in a frame. It takes every touch and has no way to close
/// itself, so it stays until its owner removes it.
class DefaultPopUp : public Creatable<DefaultPopUp, SmallPopUp>, public TableSource {
public:
    /// The last one built; null before the first.
    static DefaultPopUp* sharedManager() { return last_; }

    bool init();

private:
    void setTableBackImage();
    void loadTableView();
    void onTouchEnded(const Touch& /*touch*/) override {}

    int cellCount() const override;
    Size cellSize() const override;
    void fillCell(Node& cell, int index) override;

    static inline Ref<DefaultPopUp> last_;

    Sprite* tableBack_ = nullptr;
    TableView* tableView_ = nullptr;
};

}  // namespace game
