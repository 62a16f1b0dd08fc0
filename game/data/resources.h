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
    /// An id without a row changes nothing.
    void addResource(int resourceId, const std::string& value, ARITHMETIC_OPERATION operation, bool refreshesTopBar);

    /// Makes the writes of one purchase in one transaction of the save. `writes` answers whether every row that it
    /// changed was there to take the change. When any of it does not reach the save, none of it does, and the
    /// currencies and `kept` go back to what they were, which is what the save still holds; the buyer then undoes
    /// the rest of the purchase on seeing false.
    template <class... Kept>
    bool purchase(const std::function<bool()>& writes, Kept&... kept) {
        const std::tuple<Kept...> before{kept...};
        if (saveTogether(writes)) return true;
        std::tie(kept...) = before;
        return false;
    }

    /// A purchase whose price is taken from that currency.
    template <class... Kept>
    bool payFor(int resourceId, const std::string& price, const std::function<bool()>& writes, Kept&... kept) {
        const auto payAndWrite = [&, price] {
            addResource(resourceId, price, SUBTRACTION, true);
            return writes();
        };
        return purchase(payAndWrite, kept...);
    }

private:
    void loadData();
    bool saveTogether(const std::function<bool()>& writes);

    std::vector<DBResourceInfo> records_;
};

}  // namespace game
