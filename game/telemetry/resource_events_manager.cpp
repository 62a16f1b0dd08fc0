#include "telemetry/resource_events_manager.h"

namespace game {
namespace {

constexpr const char* kCreaturePurchase = "gaeBuckSpend_VaskelPurchase";

void record(CurrencyAccount& account, const std::string& key, int amount) {
    account.count(key, amount);
    account.save();
}

void recordWithLeagues(CurrencyAccount& account, const std::string& key, int amount) {
    account.set("totalLeagueCompleted", "0");
    record(account, key, amount);
}

}  // namespace

ResourceEventsManager* ResourceEventsManager::getInstance() {
    static ResourceEventsManager instance = create();
    return &instance;
}

ResourceEventsManager ResourceEventsManager::create() {
    ResourceEventsManager manager;
    manager.init();
    return manager;
}

void ResourceEventsManager::addEvent(const std::string& category, const std::string& action, const std::string& label,
                                     int amount) {
    bucks_.addToTotal(category, amount);
    notePurchase(category, action, label);
    record(bucks_, category + action, amount);
}

void ResourceEventsManager::addGeneralBuckEvent(const std::string& category, const std::string& action,
                                                const std::string& label, int amount) {
    notePurchase(category, action, label);
    recordWithLeagues(bucks_, category + action, amount);
}

void ResourceEventsManager::addEventForEvo(const std::string& category, const std::string& action,
                                           const std::string& label, int amount) {
    evolution_.addToTotal(category, amount);
    addGeneralEvoEvent(category, action, label, amount);
}

void ResourceEventsManager::addGeneralEvoEvent(const std::string& category, const std::string& action,
                                               const std::string& /*label*/, int amount) {
    recordWithLeagues(evolution_, category + action, amount);
}

void ResourceEventsManager::addEventForFood(const std::string& category, const std::string& action,
                                            const std::string& /*label*/, int amount) {
    food_.addToTotal(category, amount);
    recordWithLeagues(food_, category + action, amount);
}

void ResourceEventsManager::notePurchase(const std::string& category, const std::string& action,
                                         const std::string& label) {
    if (category == kCreaturePurchase) bucks_.append(category + '_' + action + "_ID", label);
}

void ResourceEventsManager::reloadEvents() {
    loadAllBuckSpendEventsData();
    loadAllEvoSpendEventsData();
    loadAllFoodSpendEventsData();
}

}  // namespace game
