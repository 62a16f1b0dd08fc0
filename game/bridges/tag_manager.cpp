/*
 * Reads remote configuration through KAVOFirebaseManager and turns the text into numbers, a flag
 * or a list of ad-network codes, falling back on a default. No value is kept between calls, so a
 * change at the host shows at the next call.
 */
#include "bridges/tag_manager.h"

#include <set>

#include "app/game_application.h"
#include "bridges/kavo_firebase_manager.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace game {
namespace {

std::string remoteText(const std::string& key) {
    return KAVOFirebaseManager::sharedManager()->getRemoteConfigValue(key);
}

/// Once for each key. An empty text is a value that nobody has set.
void reportUnusable(const std::string& key, const std::string& text) {
    // Lives as long as the program, so a bad value that is read for every event is logged only
    // once.
    static std::set<std::string> reported;
    // The empty test comes first, so an unset key is not marked as reported and a bad value that
    // arrives later is still logged.
    if (text.empty() || !reported.insert(key).second) return;
    engine::log::error("the remote value " + key + " is unusable, so its default applies");
}

int remoteInteger(const std::string& key, int fallback) {
    const std::string text = remoteText(key);
    const auto number = engine::leadingInteger(text);
    // Tests for a missing number, not for zero: "0" is a value like any other and is kept.
    if (!number) reportUnusable(key, text);
    return number.value_or(fallback);
}

/// Empty if any piece is unusable.
std::vector<int> codesOf(const std::string& list) {
    std::vector<int> codes;
    for (const std::string& piece : GameApplication::componentsSeparatedByString(list, ",")) {
        const auto code = engine::leadingInteger(piece);
        // One bad piece discards the whole list: "201,x,205" gives no codes at all, not two.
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
    // Only this exact text gives true; an unset value, "True" or "1" gives false.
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
    // Each piece must stay an integer, or codesOf would return an empty list and leave no order to
    // fall back on.
    return codesOf("201,203,205,402,207,206,404,208,401");
}

std::vector<int> TagManager::getAdSearchOrder() {
    const std::string key = "adSearchOrder2";
    const std::string text = remoteText(key);
    const std::vector<int> codes = codesOf(text);
    if (codes.empty()) reportUnusable(key, text);
    // In test mode the remote list has still been read and, if unusable, reported.
    return codes.empty() || GameApplication::isTestMode() ? getDefaultAddValue() : codes;
}

}  // namespace game
