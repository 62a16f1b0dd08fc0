#pragma once

#include <string>
#include <vector>

#include "telemetry/currency_account.h"

namespace game {

/// Keeps account of how the player spends and earns bucks, evolution material and food. Every event is saved at once.
class ResourceEventsManager {
public:
    static constexpr CurrencyAccount::Names kBucks{.settingKey = "allBuckSpendEvents",
                                                   .earnCategory = "gaeBuckEarn",
                                                   .spendTotal = "totalBucksSpend",
                                                   .earnTotal = "totalBucksEarn",
                                                   .latestAmount = "userLatestBucks",
                                                   .initialAmount = "userInitialBucks"};
    static constexpr CurrencyAccount::Names kEvolution{.settingKey = "allEvoSpendEvents",
                                                       .earnCategory = "gaeEvoEarn",
                                                       .spendTotal = "totalEvoSpend",
                                                       .earnTotal = "totalEvoEarn",
                                                       .latestAmount = "userLatestEvoMaterial",
                                                       .initialAmount = "userInitialEvoMaterial"};
    static constexpr CurrencyAccount::Names kFood{.settingKey = "allFoodSpendEvents",
                                                  .earnCategory = "gaeFoodEarn",
                                                  .spendTotal = "totalFoodSpend",
                                                  .earnTotal = "totalFoodEarn",
                                                  .latestAmount = "userLatestFood",
                                                  .initialAmount = "userInitialFood"};

    static ResourceEventsManager* getInstance();
    /// Carries on from the stored accounts.
    static ResourceEventsManager create();

    // An event adds its amount to the count of its category and action. A general one leaves the totals alone.
    // The label is kept only for a creature bought with bucks. An event whose key, or kept label, the account could not
    // read back, or the report not tell from its separators, is refused with an error.

    void addEvent(const std::string& category, const std::string& action, const std::string& label, int amount);
    void addGeneralBuckEvent(const std::string& category, const std::string& action, const std::string& label,
                             int amount);
    void addEventForEvo(const std::string& category, const std::string& action, const std::string& label, int amount);
    void addGeneralEvoEvent(const std::string& category, const std::string& action, const std::string& label,
                            int amount);
    void addEventForFood(const std::string& category, const std::string& action, const std::string& label, int amount);

    /// The account whose report goes to `endpoint`: a path of either kind of player, its setting key and `suffix`.
    /// Null for any other endpoint.
    CurrencyAccount* accountReportedAt(const std::string& endpoint, const std::string& suffix);

    void resetEvent() { bucks_.reset(); }
    void resetEvoEvent() { evolution_.reset(); }
    void resetFoodEvent() { food_.reset(); }

    void reloadEvents();
    void loadAllBuckSpendEventsData() { bucks_.load(); }
    void loadAllEvoSpendEventsData() { evolution_.load(); }
    void loadAllFoodSpendEventsData() { food_.load(); }
    void saveAllBuckSpendEventData() const { bucks_.save(); }
    void saveAllEvoSpendEventData() const { evolution_.save(); }
    void saveAllFoodSpendEventData() const { food_.save(); }

    /// The accounts go to the game-data server alone; the analytics service gets none.
    void sendDataToFireBase() {}

    static std::vector<std::string> explode(const std::string& text, char separator) {
        return CurrencyAccount::explode(text, separator);
    }
    /// Looks in a stored text; empty when the key is not there.
    static std::string valueForKey(const std::string& text, const std::string& key) {
        return CurrencyAccount::parse(text)[key];
    }
    static bool hasOnlyDigit(const std::string& text) { return CurrencyAccount::hasOnlyDigit(text); }

    void setInappReciept(const std::string& receipt) { receipt_ = receipt; }
    const std::string& getInappReciept() const { return receipt_; }
    void setInappExtraRecieptForAndroid(const std::string& receipt) { extraReceipt_ = receipt; }
    const std::string& getInappExtraRecieptForAndroid() const { return extraReceipt_; }

private:
    void init() { reloadEvents(); }

    CurrencyAccount bucks_{kBucks};
    CurrencyAccount evolution_{kEvolution};
    CurrencyAccount food_{kFood};
    std::string receipt_ = "0";
    std::string extraReceipt_ = "0";
};

}  // namespace game
