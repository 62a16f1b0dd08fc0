/*
 * Turns each spend or earn event into a function that the matching CurrencyAccount applies and
 * saves. An add method has its texts checked first, and a refused event never reaches the account.
 * The functions own copies of their strings, because an account keeps events past the call while a
 * report is on its way. The sender of reports finds the account to settle through
 * accountReportedAt.
 */
#include "telemetry/resource_events_manager.h"

#include "engine/base/log.h"
#include "telemetry/query.h"

namespace game {
namespace {

constexpr const char* kCreaturePurchase = "gaeBuckSpend_VaskelPurchase";

/// Only a creature bought with bucks keeps its label.
bool keepsLabel(const std::string& category) {
    return category == kCreaturePurchase;
}

/// What the store and the report would read back as something else is not recorded at all. `keptLabel` is empty
/// for an event that keeps no label, whatever label it was given.
void recordUnlessMisread(CurrencyAccount& account, const std::string& key, const std::string& keptLabel,
                         const CurrencyAccount::Event& event) {
    // Both texts are tested before anything is recorded, so a refused event changes neither a
    // count nor a total.
    for (const std::string& text : {key, keptLabel}) {
        if (!CurrencyAccount::canHold(text) || !Query::fitsPacked(text)) {
            return engine::log::error(
                R"(a spend event was refused: its texts hold "$", "#" or a separator of the report)");
        }
    }
    account.record(event);
}

void notePurchase(CurrencyAccount& account, const std::string& category, const std::string& action,
                  const std::string& label) {
    // The added `_` and `_ID` keep this list apart from the count, whose key joins category and
    // action directly: action `7` gives `gaeBuckSpend_VaskelPurchase_7_ID`.
    if (keepsLabel(category)) account.append(category + '_' + action + "_ID", label);
}

/// The label of a bucks event, if the event keeps it.
std::string keptLabel(const std::string& category, const std::string& label) {
    return keepsLabel(category) ? label : std::string();
}

/// Every event but a plain bucks one also notes the leagues.
CurrencyAccount::Event withLeagues(const std::string& category, const std::string& key, int amount, bool addsToTotal) {
    return [=](CurrencyAccount& account) {
        // The total has to rise before count runs, since count is what brings the totals in the
        // table up to date.
        if (addsToTotal) account.addToTotal(category, amount);
        account.set("totalLeagueCompleted", "0");
        account.count(key, amount);
    };
}

}  // namespace

ResourceEventsManager* ResourceEventsManager::getInstance() {
    // The stored accounts are loaded here, on the first call.
    static ResourceEventsManager instance = create();
    return &instance;
}

ResourceEventsManager ResourceEventsManager::create() {
    ResourceEventsManager manager;
    manager.init();
    return manager;
}

CurrencyAccount* ResourceEventsManager::accountReportedAt(const std::string& endpoint, const std::string& suffix) {
    for (CurrencyAccount* account : {&bucks_, &evolution_, &food_}) {
        const std::string key = account->names().settingKey;
        // The suffix must match as well: given `_battle`,
        // `send_paid_user_allFoodSpendEvents_battle` finds the food account, but the same path
        // without `_battle` finds none.
        if (endpoint == "send_unpaid_user_" + key + suffix || endpoint == "send_paid_user_" + key + suffix) {
            return account;
        }
    }
    return nullptr;
}

void ResourceEventsManager::addEvent(const std::string& category, const std::string& action, const std::string& label,
                                     int amount) {
    recordUnlessMisread(bucks_, category + action, keptLabel(category, label), [=](CurrencyAccount& account) {
        account.addToTotal(category, amount);
        notePurchase(account, category, action, label);
        account.count(category + action, amount);
    });
}

void ResourceEventsManager::addGeneralBuckEvent(const std::string& category, const std::string& action,
                                                const std::string& label, int amount) {
    // Built first and then copied into the function below, which notes the purchase before it
    // counts.
    const auto counted = withLeagues(category, category + action, amount, false);
    recordUnlessMisread(bucks_, category + action, keptLabel(category, label), [=](CurrencyAccount& account) {
        notePurchase(account, category, action, label);
        counted(account);
    });
}

void ResourceEventsManager::addEventForEvo(const std::string& category, const std::string& action,
                                           const std::string& /*label*/, int amount) {
    // The label is dropped, so an empty one goes to the check and the given text cannot cause a
    // refusal.
    recordUnlessMisread(evolution_, category + action, {}, withLeagues(category, category + action, amount, true));
}

void ResourceEventsManager::addGeneralEvoEvent(const std::string& category, const std::string& action,
                                               const std::string& /*label*/, int amount) {
    recordUnlessMisread(evolution_, category + action, {}, withLeagues(category, category + action, amount, false));
}

void ResourceEventsManager::addEventForFood(const std::string& category, const std::string& action,
                                            const std::string& /*label*/, int amount) {
    recordUnlessMisread(food_, category + action, {}, withLeagues(category, category + action, amount, true));
}

// Loading fills only the keys that a table lacks, so a reload does not overwrite what is already
// counted in memory.
void ResourceEventsManager::reloadEvents() {
    loadAllBuckSpendEventsData();
    loadAllEvoSpendEventsData();
    loadAllFoodSpendEventsData();
}

}  // namespace game
