#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/scrollable_button.h"
#include "data/db_my_production_unit.h"
#include "data/db_production_unit_info.h"
#include "data/save_check.h"
#include "engine/scene/progress.h"
#include "modes/tycoon/conveyor.h"
#include "modes/tycoon/tycoon_rules.h"

namespace game {

/// One business of the tycoon mode, as a card centred on the node. A tap runs a production cycle, which pays at its
/// end; a manager starts the next one by himself. Until it is bought, an overlay with its price covers it.
class ProductionUnit : public Creatable<ProductionUnit> {
public:
    using List = std::vector<ProductionUnit*>;

    bool init(int unitId = 1001);
    void update(float seconds) override;

    /// The four amounts are five times those of the catalogue.
    const DBProductionUnitInfo& info() const { return *info_; }
    int unitId() const { return record_.my_productid; }
    bool isBought() const { return record_.level > 0; }
    /// At the highest level, where the card sells no more.
    bool isAtTop() const { return record_.level >= kHighestBoughtLevel; }
    bool hasManager() const { return record_.hasmanager != 0; }
    static ProductionUnit* findById(const List& units, int unitId);

    float getTimeNeededToIncome() const;
    std::string getIncome() const;
    /// The price of the next level: the buy price at level 0.
    const std::string& getUpdatePrize() const { return nextPrice_; }
    int nextAchivement() const;
    /// False past the last milestone, where `nextAchivement` may lie below the level.
    bool hasMilestoneAhead() const { return nextAchivement() > record_.level; }
    int currentAchivement() const;
    /// Applies every milestone reached so far, silently. Called once, when all units exist.
    void loadMultipliers();
    /// Sets a hired manager to work, unless a cycle runs. At the launch this waits for the milestones, so that the
    /// first cycle already runs at the business's speed.
    void startManagedCycle();

    /// Buys the next level, or says why not. At the top it does nothing.
    void buyWork();
    /// Hires the manager, or says why not.
    bool addManager();
    /// Brings the labels and the level bar up to date.
    void levelUpgradeAndProgress();

    // What the tutorial points at. The buy button exists until the purchase, the manager button after it.
    ScrollableButton* backgroundButton() const { return backgroundButton_; }
    ScrollableButton* buyButton() const { return buyButton_; }
    ScrollableButton* upgradeButton() const { return upgradeButton_; }
    ScrollableButton* managerButton() const { return managerButton_; }

    /// Makes the whole card take touches.
    void setTouchEnable();

private:
    // Building, in production_unit_card.cpp
    void loadCard();
    void loadUpgradeButton();
    void loadWhenNorBought();
    void loadWhenBought();
    void loadProductionBar();
    void loadLevelBar();
    void loadManagerButton();
    Ref<ScrollableButton> createCardButton(const std::string& image) const;

    void btnBackGroundCallBack() { productionWork(); }
    void btnBuyCallBack() { buyWork(); }
    void btnAddManagerCallBack();
    void productionWork();
    void buy();
    void upgrade();
    void buyAnimation();
    /// For a unit whose row has a manager: writes him again, and shows him.
    void loadManager();
    void showManager();

    tycoon::Milestones milestones() const;
    /// The unit that the milestone changed, or null when it changed none.
    static ProductionUnit* apply(const DBAchivementInfo& milestone);
    /// Applies and announces the milestones of exactly the current level.
    void getMultipliers();
    void changeSpriteForLevel();
    void updateNextPrice();

    /// The button at the highest level: "Max" alone, in its middle.
    void showTop();
    void showAffordability();
    void startCycle() { remainingSeconds_ = getTimeNeededToIncome(); }
    void payCycle();
    void showRunning();
    void showIdle();

    DBProductionUnitInfo* info_ = nullptr;
    DBMyProductionUnit record_;
    /// Compounding takes long at high levels, so the price is kept for the level.
    std::string nextPrice_;
    std::string profitMultiplier_ = "1";
    float speedMultiplier_ = 1;
    /// Empty while no cycle runs.
    std::optional<float> remainingSeconds_;

    ScrollableButton* backgroundButton_ = nullptr;
    Node* card_ = nullptr;
    std::optional<Conveyor> conveyor_;
    ScrollableButton* upgradeButton_ = nullptr;
    Label* expandLabel_ = nullptr;
    Label* priceLabel_ = nullptr;
    Label* tapToStartLabel_ = nullptr;

    // Until the purchase
    ScrollableButton* overlay_ = nullptr;
    ScrollableButton* buyButton_ = nullptr;
    Sprite* overlayLock_ = nullptr;
    Sprite* conveyorLock_ = nullptr;

    // After it
    Progress* productionBar_ = nullptr;
    Progress* levelBar_ = nullptr;
    Label* incomeLabel_ = nullptr;
    Label* timeLabel_ = nullptr;
    Label* levelLabel_ = nullptr;
    ScrollableButton* managerButton_ = nullptr;
    Sprite* managerPicture_ = nullptr;
};

}  // namespace game
