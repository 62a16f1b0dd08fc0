#pragma once

#include <vector>

#include "app/scrollable_button.h"
#include "app/store_panel.h"
#include "data/db_fish_info.h"
#include "engine/widgets/table_view.h"

namespace game {

class FishCard;
class PlantAbleObject;

/// The fish shop: a drawer that lists the player's fish for upgrading, and below them the others for buying. The
/// aquarium panel slides it in and out.
class BottomPanel : public Creatable<BottomPanel, StorePanel>, public TableSource {
public:
    bool init();

    bool isShown() const { return shown_; }
    void setShow(bool shown) { shown_ = shown; }
    /// Asks the aquarium anew which fish are owned.
    void loadUpdatedData();

    /// The buttons of the two top rows as last built, which may have scrolled out of the list since.
    Node* firstRowButton() const { return firstRowButton_; }
    Node* secondRowButton() const { return secondRowButton_; }

    int cellCount() const override;
    Size cellSize() const override;
    void fillCell(Node& cell, int index) override;

protected:
    bool onTouchBegan(const Touch& /*touch*/) override { return shown_; }
    void onTouchEnded(const Touch& touch) override;
    bool blocksWheel() const override { return shown_; }

private:
    void loadTableView();
    /// Each returns the row's button.
    ScrollableButton* loadOwnedRow(Node& cell, std::size_t index);
    ScrollableButton* loadShopRow(Node& cell, std::size_t index);
    FishCard* addCard(Node& cell, int fishId) const;
    bool isBuyable(std::size_t shopIndex) const;

    void btnUpgradeCallBack(Node* sender);
    void btnBuyCallBack(Node* sender);

    std::vector<PlantAbleObject*> ownedFish_;
    std::vector<const DBFishInfo*> shopFish_;
    TableView* fishTable_ = nullptr;
    bool shown_ = false;
    Ref<ScrollableButton> firstRowButton_;
    Ref<ScrollableButton> secondRowButton_;
};

}  // namespace game
