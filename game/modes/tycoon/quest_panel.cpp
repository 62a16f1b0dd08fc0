/*
 * Shows a row for each business with its logo, its name and a line about its next milestone. The
 * units come from the tycoon panel, and the table asks for rows by their index in the local list.
 */
#include "modes/tycoon/quest_panel.h"

#include "app/layout.h"
#include "modes/tycoon/prosperon_panel.h"
#include "modes/tycoon/tycoon_widgets.h"

namespace game {
namespace {

constexpr Color kNameInk{20, 40, 55};
constexpr float kTextLeft = -180;

std::string questText(const ProductionUnit& unit) {
    if (!unit.isBought()) return "Buy " + unit.info().unit_name + " to unlock quest";
    // The milestone is looked up only when one lies ahead. Both that case and a lookup that finds
    // nothing end in the completed text.
    const DBAchivementInfo* milestone =
        unit.hasMilestoneAhead() ? DBAchivementInfo::getForQuest(unit.unitId(), unit.nextAchivement()) : nullptr;
    if (!milestone) return "All quests completed";
    return "Upgrade to Level " + std::to_string(milestone->level) + " and Get x" +
           std::to_string(milestone->multiplier_value) + ' ' + milestone->multiplier_text;
}

}  // namespace

bool QuestPanel::init() {
    if (!initWithSmallWindow()) return false;
    loadWindow();
    loadCross();
    spanPanelWidth();
    loadTitleAndRows("QUEST");
    return true;
}

void QuestPanel::loadUpdatedData() {
    const ProductionUnit::List& units = ProsperonPanel::sharedManager()->units();
    // The panel keeps its units from bottom to top, so they are copied in reverse to put the first
    // catalogue entry in row 0.
    units_.assign(units.rbegin(), units.rend());
}

void QuestPanel::fillCell(Node& cell, int index) {
    const ProductionUnit& unit = *units_[static_cast<std::size_t>(index)];
    ScrollableButton* bar = addRowBar(cell, index, deviceScale());
    bar->addChildAt({-bar->width() / 2, 0}, tycoon::createLogoPlate(unit.info().unit_id));
    bar->addChildAt({kTextLeft, bar->height() / 6},
                    anchored(kLeftAnchor, emboldened(plainLabel(unit.info().unit_name, 32, kNameInk))));
    bar->addChildAt({kTextLeft, -bar->height() / 6},
                    anchored(kLeftAnchor, plainLabel(questText(unit), 20, kSmallPrint)));
}

}  // namespace game
