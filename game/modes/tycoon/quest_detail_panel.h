#pragma once

#include "modes/tycoon/unit_list_panel.h"

namespace game {

/// The frame of a full-screen list whose rows show nothing. It builds no table by itself.
class QuestDetailPanel : public Creatable<QuestDetailPanel, UnitListPanel> {
public:
    bool init() { return initWithTouch(); }

    /// One for each row.
    std::vector<const void*> entries;

    int cellCount() const override { return static_cast<int>(entries.size()); }
    void fillCell(Node& /*cell*/, int /*index*/) override {}

    /// The table is as tall as the background, so one is loaded if there is none.
    void loadTableView() {
        if (!background_) loadWindow();
        UnitListPanel::loadTableView(75, 0);
    }

    void loadMenuItems() {}
    void btnBuyManagerCallBack() { reloadInPlace(); }

private:
    void loadUpdatedData() override {}
};

}  // namespace game
