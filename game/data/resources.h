#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/alert_view_delegate.h"
#include "app/service.h"
#include "data/db_resource_info.h"

namespace game {

/// The player's currencies. They are read once and answered from memory; every change is saved at once.
class Resources : public Service<Resources>, public AlertViewDelegate {
public:
    static constexpr int kCoins = 1;
    static constexpr int kMoney = 2;
    static constexpr int kBucks = 3;

    /// Subtracting gives the absolute difference, so callers test affordability first.
    enum ARITHMETIC_OPERATION : int { ADDITION, SUBTRACTION, MULTIPLICATION };

    void init() { loadData(); }

    /// Without such a row, a record of default values.
    DBResourceInfo getResourceInfo(int resourceId) const;
    /// "0" for an id without a row.
    std::string amountOfResource(int resourceId) const;
    /// The test of every price in coins: one that equals them cannot be paid.
    bool hasMoreCoinsThan(const std::string& price) const;
    /// An id without a row changes nothing. Gives whether the save took the change. A row holds the whole amount, so
    /// an earning that the save refused stays in memory, and the save writes the row again before its next write and
    /// when the game leaves the screen or quits (`Database::writeLater`); a crash before then loses it as it would have
    /// lost it a moment earlier, and nothing is counted twice. What must move together with other rows is saved with
    /// `saveTogether`.
    bool addResource(int resourceId, const std::string& value, ARITHMETIC_OPERATION operation, bool refreshesTopBar);

    /// Makes the writes of an action whose rows must change together, such as a delivery, in one transaction of the
    /// save. `writes` answers whether every row that it changed was there to take the change. When any of it does not
    /// reach the save, none of it does, and the currencies and `kept` go back to what they were, which is what the
    /// save still holds; the caller then undoes the rest on seeing false.
    template <class... Kept>
    bool saveTogether(const std::function<bool()>& writes, Kept&... kept) {
        return commitTogether(writes, false, kept...);
    }

    /// Saves what the player taps for, as `saveTogether` does. A purchase that the save refused brings back the
    /// notice that progress cannot be saved, since the player would otherwise see the tap do nothing.
    template <class... Kept>
    bool purchase(const std::function<bool()>& writes, Kept&... kept) {
        return commitTogether(writes, true, kept...);
    }

    /// A purchase whose price is taken from that currency.
    template <class... Kept>
    bool payFor(int resourceId, const std::string& price, const std::function<bool()>& writes, Kept&... kept) {
        const auto payAndWrite = [&, price] { return addResource(resourceId, price, SUBTRACTION, true) && writes(); };
        return purchase(payAndWrite, kept...);
    }

    /// The last aquarium level whose Level Up has been paid, 0 before the first. The settings hold the level itself;
    /// this is kept in the coins row, so that the reward and the note of it reach the save in one write, and a level
    /// that the settings lost on the way can be found again.
    int paidLevelUp() const;
    /// Pays the reward for completing `level` and notes it, unless that level has been paid already. Gives whether
    /// the save took it; if it did not, nothing has changed.
    bool payLevelUp(int level, const std::string& reward);

private:
    void loadData();
    bool saveRow(DBResourceInfo& record);
    template <class... Kept>
    bool commitTogether(const std::function<bool()>& writes, bool isTapped, Kept&... kept) {
        const std::tuple<Kept...> before{kept...};
        if (commitAll(writes, isTapped)) return true;
        std::tie(kept...) = before;
        return false;
    }
    bool commitAll(const std::function<bool()>& writes, bool isTapped);

    std::vector<DBResourceInfo> records_;
};

}  // namespace game
