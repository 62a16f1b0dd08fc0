#pragma once

#include "modes/tycoon/production_unit.h"
#include "modes/tycoon/unit_list_panel.h"

namespace game {

/// The quest list: the next milestone of every business, in catalogue order.
class QuestPanel : public Creatable<QuestPanel, UnitListPanel> {
public:
    bool init();

    int cellCount() const override { return static_cast<int>(units_.size()); }
    void fillCell(Node& cell, int index) override;

    void btnDetailCallBack() { reloadInPlace(); }

private:
    void loadUpdatedData() override;

    ProductionUnit::List units_;
};

}  // namespace game
