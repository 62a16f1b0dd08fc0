#pragma once

#include <string>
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

private:
    void loadData();

    std::vector<DBResourceInfo> records_;
};

}  // namespace game
