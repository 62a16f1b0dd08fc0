#pragma once

#include <string>
#include <vector>

#include "modes/tycoon/production_unit.h"
#include "modes/tycoon/unit_list_panel.h"

namespace game {

/// The manager shop: every business that has no manager yet, in catalogue order, each with a BUY button.
class ManagerPanel : public Creatable<ManagerPanel, UnitListPanel> {
public:
    bool init();
    void update(float seconds) override;

    int cellCount() const override { return static_cast<int>(rows_.size()); }
    void fillCell(Node& cell, int index) override;

private:
    struct Row {
        ProductionUnit* unit;
        std::string managerName;
        /// Null until the row has been in view.
        Ref<ScrollableButton> buyButton{};

        void showReadiness() const;
    };

    void loadUpdatedData() override;
    void btnBuyManagerCallBack(Node* sender);

    std::vector<Row> rows_;
};

}  // namespace game
