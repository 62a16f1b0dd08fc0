/*
 * Gathers game state into reports and sends them to the game-data server. A builder method reads
 * settings, counters and the application object into a Query and hands its text to the matching
 * data method, which picks the path and, where the report has one, puts a leading number before
 * the data. sendReport then drops the report if the device has no identifier, or builds the URL
 * and starts the request. Only the spend events pass a handler for the answer, which tells their
 * CurrencyAccount whether the report was delivered.
 */
#include "telemetry/kavo_networking.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "app/config.h"
#include "app/engine.h"
#include "app/game_application.h"
#include "app/localization_manager.h"
#include "app/setting_keys.h"
#include "bridges/kavo_firebase_manager.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/storage/settings.h"
#include "telemetry/query.h"
#include "telemetry/resource_events_manager.h"

namespace game {
namespace {

// sendReport drops a report with this identifier, and the spend events then reset their account
// instead of waiting for an answer.
constexpr const char* kNoDevice = "0";
// Only this exact status counts as accepted; a 204 would be passed on as a refusal.
constexpr int kStatusOk = 200;
// Launch 5 still reports, launch 6 does not.
constexpr int kLastLaunchWithActivityReport = 5;

/// The keys under which an ad report carries its time and its source, when `flag` is the first one set.
struct StepKeys {
    int flag;
    const char* timestamp;
    // A step that names no source key keeps "0", so its source travels as the pair `0=<source>`.
    const char* source = "0";
};

/// Without a set flag, the time goes under the first step's key and the source under none.
StepKeys keysOfFirstSet(std::initializer_list<StepKeys> steps) {
    // The order of the list decides: with both adShow and adClick at 1, the show step wins because
    // it stands earlier.
    const auto* step = std::ranges::find(steps, 1, &StepKeys::flag);
    // Returned by value, since the list lives only for the caller's expression. The fallback reads
    // the first step, so the list must not be empty.
    return step != steps.end() ? *step : StepKeys{0, steps.begin()->timestamp};
}

int playCount() {
    return settings::integer(setting::kPlayCount);
}

/// The server expects columns for which this game has no value.
void addZeros(Query& query, std::initializer_list<const char*> keys) {
    for (const char* key : keys) query.add(key, 0);
}

void addPlayerZeros(Query& query) {
    addZeros(query, {"User_Level", "User_Coins", "User_Foods", "User_Bucks", "User_Energy"});
}

Query adReportHead(int showCounter) {
    return Query().add("total_session", playCount()).add("total_ad_show", showCounter);
}

void addAdReportTail(Query& query, const StepKeys& keys, const std::string& source) {
    const float version = application().applicationVersion;
    query.add(keys.source, source).add("os_version", version).add("appversion", version);
    addZeros(query, {"user_bucks", "user_coins", "user_foods", "user_level"});
    // The time comes from secondsPlayed, not from getTime as in the activity report.
    query.add(keys.timestamp, GameApplication::secondsPlayed());
}

/// `onAnswer` hears whether the server accepted the report; it is not called when nothing is sent.
void sendReport(const std::string& path, const std::string& udid, std::string parameters,
                std::function<void(bool accepted)> onAnswer = {}) {
    if (udid == kNoDevice) return;
    // escapedValue leaves blanks in, and a raw blank would break the request line, so they are
    // dropped: `Pixel 7` arrives as `Pixel7`.
    GameApplication::find_and_replace(parameters, " ", "");
    // Only the identifier is escaped here. The parameters hold escaped keys and values already,
    // and their `&` and `=` must stay as they are.
    const std::string url =
        Config::sharedManager()->gameDataBaseUrl + path + "?udid=" + escapedValue(udid) + '&' + parameters;
    http::get(url, [onAnswer = std::move(onAnswer)](const http::Response& response) {
        const bool accepted = response.status == kStatusOk;
        if (accepted && !response.body.empty()) log::line("server answered: " + log::quoted(response.body));
        // Calling an empty std::function would throw, and callers without interest in the answer
        // pass none.
        if (onAnswer) onAnswer(accepted);
    });
}

/// `data` after one numbered parameter.
std::string prefixed(const char* key, int number, const std::string& data) {
    // For example, `adid`, 3 and `a=1` give `adid=3&a=1`.
    return Query().add(key, number).text() + '&' + data;
}

/// `data` is the text of a packed query, whose keys and values are escaped already.
std::string dataParameter(const std::string& data) {
    // Escaping again would turn each `%` into `%25`, and one decoding would no longer restore the
    // value.
    return "data=" + data;
}

/// The server keeps the reports of paying players apart from the others.
std::string playerPath(const std::string& report) {
    return (settings::boolean("isinapppurchased") ? "send_paid_user_" : "send_unpaid_user_") + report;
}

}  // namespace

// Created on the first call and kept until the program ends, so the show counters last for the
// whole launch.
KAVONetworking* KAVONetworking::getInstance() {
    static KAVONetworking instance;
    return &instance;
}

void KAVONetworking::sendUserAdStatus(int requestSent, int adloadComplete, int adloadFailed, int adShow, int adCross,
                                      int adClick, int adshowComplete, const std::string& source) {
    // A failed load shares its timestamp key with a completed one; the `adload_failed` flag tells
    // the two apart.
    const StepKeys keys = keysOfFirstSet({{requestSent, "request_sent_timestamp", "adrequest_source"},
                                          {adloadComplete, "adload_complete_timestamp"},
                                          {adloadFailed, "adload_complete_timestamp"},
                                          {adShow, "ad_show_timestamp", "adshow_source"},
                                          {adCross, "ad_cross_timestamp"},
                                          {adClick, "ad_click_timestamp"},
                                          {adshowComplete, "adshow_complete_timestamp"}});
    Query query = adReportHead(adShowCounter);
    query.add("request_sent", requestSent)
        .add("adload_complete", adloadComplete)
        .add("adload_failed", adloadFailed)
        .add("ad_show", adShow)
        .add("ad_cross", adCross)
        .add("ad_click", adClick)
        .add("adshow_complete", adshowComplete)
        .add("country", 0);
    addAdReportTail(query, keys, source);
    query.add("c1", KAVOFirebaseManager::sharedManager()->currentAdNetworkCode);
    sendUserAdStatusData(application().deviceUuid, settings::integer(setting::kAdCounter), query.text());
}

void KAVONetworking::sendUserAdStatusData(const std::string& udid, int adid, const std::string& data) {
    sendReport("rewarded_ad_status", udid, prefixed("adid", adid, data));
}

void KAVONetworking::sendUserCrossPromoAdStatus(int adStart, int adClosed, int adshowComplete, int installClicked,
                                                int storeOpen, int gameOpen, const std::string& source) {
    // `storeOpen` and `gameOpen` have no step here, so a report with only one of them set falls
    // back to `ad_start_timestamp`.
    const StepKeys keys = keysOfFirstSet({{adStart, "ad_start_timestamp", "ad_start_source"},
                                          {adClosed, "ad_closed_timestamp"},
                                          {adshowComplete, "adshow_complete_timestamp", "adshow_complete_source"},
                                          {installClicked, "install_clicked_timestamp"}});
    Query query = adReportHead(crossPromoShowCounter);
    query.add("ad_start", adStart)
        .add("ad_closed", adClosed)
        .add("adshow_complete", adshowComplete)
        .add("install_clicked", installClicked)
        .add("store_open", storeOpen)
        .add("game_open", gameOpen);
    addZeros(query, {"country", "language"});
    addAdReportTail(query, keys, source);
    sendUserCrossPromoAdStatusData(application().deviceUuid, settings::integer(setting::kCrossPromoAdCounter),
                                   query.text());
}

void KAVONetworking::sendUserCrossPromoAdStatusData(const std::string& udid, int adid, const std::string& data) {
    sendReport("cross_promo_ad_status", udid, prefixed("adid", adid, data));
}

void KAVONetworking::sendUserActivity(const std::string& event) {
    if (playCount() > kLastLaunchWithActivityReport) return;
    const std::int64_t start = settings::integer(setting::kPlayStartTime);
    const std::int64_t now = GameApplication::getTime();

    // Packed, because the whole text goes into the single `data` parameter, which a `&` would end
    // early.
    Query query = Query::packed();
    // The event's name is itself the key. Its value counts both ends: a start of 100 and a now of
    // 160 give 61, and equal times give 1 rather than 0.
    query.add("Session_Start_Time", start).add("Last_Played", now).add(event, now - start + 1);
    addZeros(query, {"userLevel", "User_Coins", "User_Foods", "User_Bucks"});
    query.add("User_DomainId", settings::integer(setting::kUserDomainId))
        .add("currentAppVersion", application().applicationVersion)
        .add("AdsImpression", std::to_string(application().videoCount));
    sendUserActivityToServer(application().deviceUuid, playCount(), query.text());
}

void KAVONetworking::sendUserActivityToServer(const std::string& udid, int sessions, const std::string& data) {
    // The data is wrapped in `data=` here, so it has to be a packed text; a plain `a=1&b=2` would
    // fall apart into separate parameters.
    sendReport(playerPath("session_activity"), udid, prefixed("numberOfSessionPlayed", sessions, dataParameter(data)));
}

void KAVONetworking::sendUserBattleStatus(int battleId, int attempt, int loose, int win) {
    Query query;
    query.add("Total_Sessions", playCount()).add("Attempt", attempt).add("Loose", loose).add("Win", win);
    addPlayerZeros(query);
    query.add("Domain_Id", settings::integer(setting::kUserDomainId)).add("c1", application().applicationVersion);
    // A win takes precedence: win 1 adds `c2` whatever `loose` is, and win 0 with loose 1 adds
    // `c3`. With both at 0, neither column is sent.
    if (win >= 1 || loose >= 1) query.add(win >= 1 ? "c2" : "c3", "0_0_0");
    query.add("c4", settings::integer(setting::kFirstPlayTime));
    sendUserBattleStatusData(application().deviceUuid, battleId, query.text());
}

void KAVONetworking::sendUserBattleStatusData(const std::string& udid, int battleId, const std::string& data) {
    sendReport(playerPath("battle_status"), udid, prefixed("Battle_Id", battleId, data));
}

void KAVONetworking::sendUnPaidUserCurrentStatus() {
    const Size window = director().windowSize();
    Query query;
    query.add("Play_Start_Date", settings::integer(setting::kFirstPlayTime))
        .add("Last_Played", GameApplication::getTime())
        .add("Total_Sessions", playCount());
    addZeros(query, {"Last_Purchase_Time", "Last_Purchase_Item", "Last_Purchase_Price"});
    addPlayerZeros(query);
    // `c9` joins both sides of the window, so 1280 by 720 goes out as `1280,720`.
    query.add("Country", 0)
        .add("Language", LocalizationManager::sharedManager()->language)
        .add("Currency", 0)
        .add("c1", 0)
        .add("c2", settings::text("createdfusionproducts", "0"))
        .add("c3", 0)
        .add("c4", 0)
        .add("c5", application().deviceName)
        .add("c6", application().deviceOsVersion)
        .add("c7", application().applicationVersion)
        .add("c8", 0)
        .add("c9", Query::numberText(window.width) + ',' + Query::numberText(window.height))
        .add("domain_id", settings::integer(setting::kUserDomainId));
    sendUnPaidUserCurrentStatusData(application().deviceUuid, query.text());
}

void KAVONetworking::sendUnPaidUserCurrentStatusData(const std::string& udid, const std::string& data) {
    // No number leads this report, so the data follows the identifier directly and must be a plain
    // query.
    sendReport(playerPath("current_status"), udid, data);
}

// The events come from the caller, not from the account. Anything recorded between gathering them
// and this call would count as reported without having been sent.
void KAVONetworking::sendBuckSpendEventsOfPreviousSession(const std::string& udid, int totalLeagueCompleted,
                                                          const std::map<std::string, std::string>& events,
                                                          const std::string& endpoint) {
    ResourceEventsManager& accounts = *ResourceEventsManager::getInstance();
    // This check has to come before reportLeaves: sendReport would return without calling back,
    // and the account would go on waiting for an answer.
    if (udid == kNoDevice) {
        if (CurrencyAccount* account = accounts.accountReportedAt(endpoint, "")) account->reset();
        return accounts.sendDataToFireBase();
    }

    Query query = Query::packed();
    for (const auto& [key, value] : events) query.add(key, value);
    const std::string parameters = prefixed("totalLeagueCompleted", totalLeagueCompleted, dataParameter(query.text()));
    // Matches an endpoint such as `send_paid_user_allFoodSpendEvents_battle`. For one that matches
    // no account, the events are still sent, but the answer changes no account.
    CurrencyAccount* account = accounts.accountReportedAt(endpoint, "_battle");
    // Taken before the request starts, so that events recorded while it is on its way are numbered
    // after the mark and outlast a delivery.
    const std::size_t mark = account != nullptr ? account->reportLeaves() : 0;
    // The raw pointer holds for a late answer because it points into the ResourceEventsManager
    // singleton. A refusal is passed on too, since the account counts the reports on their way.
    sendReport(endpoint, udid, parameters, [account, mark](bool accepted) {
        if (account != nullptr) account->reportAnswered(mark, accepted);
        ResourceEventsManager::getInstance()->sendDataToFireBase();
    });
}

}  // namespace game
