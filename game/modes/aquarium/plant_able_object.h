#pragma once

#include <string>

#include "app/engine.h"
#include "data/db_plant_able_object.h"
#include "data/save_check.h"

namespace game {

/// A fish that the player owns. It earns coins and experience every two seconds, and whenever it is tapped.
class PlantAbleObject : public Creatable<PlantAbleObject> {
public:
    /// While set, a touch drags fish instead of tapping them. Nothing sets it.
    static inline bool move = false;

    bool init() { return init(DBPlantAbleObject::create()); }
    /// A new fish of that kind, which has no row yet.
    bool init(int fishId);
    bool init(DBPlantAbleObject record);

    const DBPlantAbleObject& record() const { return record_; }
    void setSlot(int tank, int slot);
    /// Gives a new fish its row; false when the save did not take it.
    bool insertIntoDatabase() { return record_.insertIntoDatabase(); }
    /// At the highest level, where the shop sells it no more.
    bool isAtTop() const { return record_.level >= kHighestBoughtLevel; }
    /// Raises the level by one, and saves it; false when the save did not take it.
    bool updateLevel();
    /// Goes back to a level that the save still holds.
    void restoreLevel(int level);

    /// Coins per income.
    const std::string& getIncomeRate() const { return incomeRate_; }
    /// Price of the next level.
    const std::string& getUpdatePrice() const { return updatePrice_; }
    static std::string getBuyPrice() { return "100"; }

    /// One income.
    void productionWork();
    void tapWork();

private:
    void workOutAmounts();
    void updateIncome() { productionWork(); }
    void wobble(float swingSeconds);
    void showIncome(const std::string& text);
    void floatAway(const Ref<Node>& node, float seconds);

    void setTouchEnable();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved();
    void moveWork() {}

    Sprite* icon_ = nullptr;
    bool dragging_ = false;
    DBPlantAbleObject record_;
    // Each takes a long multiplication for every level, so they are worked out only when the level changes.
    std::string incomeRate_;
    std::string updatePrice_;
};

}  // namespace game
