#include "bridges/tag_manager.h"

#include "app/game_application.h"
#include "bridges/kavo_firebase_manager.h"
#include "engine/base/numbers.h"

namespace game {
namespace {

std::string remoteText(const std::string& key) {
    return KAVOFirebaseManager::sharedManager()->getRemoteConfigValue(key);
}

int remoteInteger(const std::string& key, int fallback) {
    return engine::leadingInteger(remoteText(key)).value_or(fallback);
}

/// Empty if any piece is unusable.
std::vector<int> codesOf(const std::string& list) {
    std::vector<int> codes;
    for (const std::string& piece : GameApplication::componentsSeparatedByString(list, ",")) {
        const auto code = engine::leadingInteger(piece);
        if (!code) return {};
        codes.push_back(*code);
    }
    return codes;
}

}  // namespace

int TagManager::getExitType() {
    return remoteInteger("ExitType", 2);
}

bool TagManager::getIsAppodealActive() {
    return remoteText("isAppodealActive") == "true";
}

int TagManager::getAnalyticsService() {
    return remoteInteger("AnalyticsService", 0);
}

int TagManager::getAdViewType() {
    return remoteInteger("adViewType", 2);
}

int TagManager::getAdShowSchudleTime() {
    return remoteInteger("adShowSchudleTime", 10);
}

int TagManager::getShowStoreButton() {
    return remoteInteger("showStoreButton", 40);
}

std::vector<int> TagManager::getDefaultAddValue() {
    return codesOf("201,203,205,402,207,206,404,208,401");
}

std::vector<int> TagManager::getAdSearchOrder() {
    const std::vector<int> codes = codesOf(remoteText("adSearchOrder2"));
    return codes.empty() || GameApplication::isTestMode() ? getDefaultAddValue() : codes;
}

}  // namespace game
