/*
 * Drives the telemetry code of a launched game and checks, character by character for most
 * reports, which requests reach a loopback HTTP server and what stays in the saved currency
 * accounts. The report tests set the settings, the application fields and a fixed clock, send a
 * report, then read the server's request log in order through a cursor. The spend-event tests tie
 * both halves together: events are added to the accounts, a report carries them off, and the
 * server's answer decides whether they are erased. The last fixture leaves the network out and
 * checks how the accounts are saved, reloaded, refused and capped.
 */
#include "bridges/kavo_firebase_manager.h"
#include "engine/base/wall_clock.h"
#include "engine/net/http.h"
#include "engine/storage/settings.h"
#include "telemetry/kavo_networking.h"
#include "telemetry/resource_events_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"

namespace test {
namespace {

/// A player in the third launch, 100 seconds after its start. The device gets its identifier only after the start-up,
/// so the server sees no report but those of the test.
class TelemetryReports : public GameTest {
protected:
    // The server address and version are configured before the launch, and the remaining state is
    // written after it, so the start-up cannot overwrite those values. With the clock at 5100 and
    // the session begun at 5000, elapsed times in the reports come to 100. The counters differ
    // from one another (7, 9, 2, 4, 3), so a report that took the wrong one would not match.
    TelemetryReports() {
        configure("gameDataServer", server.address());
        configure("version", "1.5");
        launch();
        application().deviceUuid = "U";
        wall_clock::fix(5100);
        settings::setInteger("firstTimePlayTimeStamp", 4000);
        settings::setInteger("sessionStartTimeStamp", 5000);
        settings::setInteger("numberOfSessionPlayed", 3);
        settings::setInteger("adCounterKey", 7);
        settings::setInteger("crossPromoAdCounterKey", 9);
        reports.adShowCounter = 2;
        reports.crossPromoShowCounter = 4;
        KAVOFirebaseManager::sharedManager()->currentAdNetworkCode = 203;
    }

    /// From the game's own folder on the server.
    std::string nextRequest() {
        // `seen_` counts the requests already read, so the wait ends as soon as the log holds one
        // more, and a request that arrived earlier is returned at once. Tests must therefore read
        // requests in the order of sending.
        awaitOutside([this] { return server.requests().size() > seen_; });
        const std::string request = server.requests()[seen_++];
        const std::string gameFolder = "/prsp";
        EXPECT_THAT(request, testing::StartsWith(gameFolder));
        return request.substr(gameFolder.size());
    }

    /// Requests go out one after another, so once a marker has arrived all earlier ones have been answered.
    void expectNoFurtherRequest() {
        // The marker passes its own identifier, so it goes out even when the device has none. Had
        // an unread request come before it, `nextRequest()` would return that one and the
        // comparison would fail.
        reports.sendUserAdStatusData("marker", 0, "");
        EXPECT_EQ(nextRequest(), "/rewarded_ad_status?udid=marker&adid=0&");
        // Runs a frame without letting time pass, so that answers already received take effect.
        // Checks of the accounts after this call rely on it.
        launcher->advance(0);
    }

    /// The first letters of the accounts that hold something.
    std::string filledAccounts() {
        // The letters come in the fixed order B, E, F, so "EF" means that only the bucks account
        // is empty.
        std::string letters;
        for (const std::string currency : {"Buck", "Evo", "Food"}) {
            if (!storedSetting("all" + currency + "SpendEvents").empty()) letters += currency[0];
        }
        return letters;
    }

    // Members are constructed before the constructor's body runs, so the address is known when it
    // is configured. They are destroyed before the base class, so a test that needs the server to
    // outlive the game has to end the game itself.
    LoopbackServer server;
    KAVONetworking& reports = *KAVONetworking::getInstance();

private:
    std::size_t seen_ = 0;
};

/// `flags` has one digit for each of a report's flags.
struct AdStep {
    // `flags` is read by position, in the order of the report's parameters. `sourceKey` and
    // `timeKey` are the parameter names expected to carry the source and the time.
    std::string flags, sourceKey, timeKey;
};

// Only a flag of exactly 1 counts as set, and the earliest one names the time: "1001000" yields
// request_sent although ad_show is set too, while "2001100" skips the 2 and yields ad_show.
// Without a set flag the time falls back to request_sent. Steps that have no source name of their
// own use "0" as the key.
TEST_F(TelemetryReports, AdStatusNamesItsTimeAndSourceAfterTheFirstSetFlag) {
    reports.sendUserAdStatus(0, 1, 0, 0, 0, 0, 0, "0");
    EXPECT_EQ(nextRequest(),
              "/rewarded_ad_status?udid=U&adid=7&total_session=3&total_ad_show=2&request_sent=0&adload_complete=1"
              "&adload_failed=0&ad_show=0&ad_cross=0&ad_click=0&adshow_complete=0&country=0&0=0&os_version=1.5"
              "&appversion=1.5&user_bucks=0&user_coins=0&user_foods=0&user_level=0&adload_complete_timestamp=100"
              "&c1=203");

    // This version now replaces the configured 1.5 in both version parameters. The session start
    // lies after the fixed clock, so the time is 5100 - 5105 = -5, which is sent with its sign and
    // not raised to zero.
    application().applicationVersion = 2;
    settings::setInteger("sessionStartTimeStamp", 5105);
    // The first element has to name its type, because the type of a braced list in a loop cannot
    // be deduced from nested braces alone.
    for (const auto& [flags, sourceKey, timeKey] : {AdStep{"0000000", "0", "request_sent"},
                                                    {"1001000", "adrequest_source", "request_sent"},
                                                    {"0011000", "0", "adload_complete"},
                                                    {"2001100", "adshow_source", "ad_show"},
                                                    {"0000110", "0", "ad_cross"},
                                                    {"0000011", "0", "ad_click"},
                                                    {"0000001", "0", "adshow_complete"}}) {
        // Subtracting '0' gives the digit's value, so a flag can also be 2, which the report
        // passes on unchanged but does not treat as set.
        const auto flag = [&digits = flags](int index) { return digits[index] - '0'; };
        reports.sendUserAdStatus(flag(0), flag(1), flag(2), flag(3), flag(4), flag(5), flag(6), "Quit Promo Panel");
        // The spaces of "Quit Promo Panel" are removed from the source, not encoded.
        EXPECT_EQ(nextRequest(),
                  std::string("/rewarded_ad_status?udid=U&adid=7&total_session=3&total_ad_show=2&request_sent=") +
                      flags[0] + "&adload_complete=" + flags[1] + "&adload_failed=" + flags[2] + "&ad_show=" +
                      flags[3] + "&ad_cross=" + flags[4] + "&ad_click=" + flags[5] + "&adshow_complete=" + flags[6] +
                      "&country=0&" + sourceKey + "=QuitPromoPanel&os_version=2&appversion=2&user_bucks=0" +
                      "&user_coins=0&user_foods=0&user_level=0&" + timeKey + "_timestamp=-5&c1=203");
    }
}

// Follows the same first-flag rule with other names. "011000" is timed as ad_closed and "000101"
// as install_clicked. The store_open flag has no time name of its own, so "000010" falls back to
// ad_start, with "0" as the source key.
TEST_F(TelemetryReports, CrossPromotionStatusNamesItsTimeAndSourceAfterTheFirstSetFlag) {
    for (const auto& [flags, sourceKey, timeKey] : {AdStep{"110000", "ad_start_source", "ad_start"},
                                                    {"011000", "0", "ad_closed"},
                                                    {"001100", "adshow_complete_source", "adshow_complete"},
                                                    {"000101", "0", "install_clicked"},
                                                    {"000010", "0", "ad_start"}}) {
        const auto flag = [&digits = flags](int index) { return digits[index] - '0'; };
        reports.sendUserCrossPromoAdStatus(flag(0), flag(1), flag(2), flag(3), flag(4), flag(5), "shop");
        EXPECT_EQ(nextRequest(),
                  std::string("/cross_promo_ad_status?udid=U&adid=9&total_session=3&total_ad_show=4&ad_start=") +
                      flags[0] + "&ad_closed=" + flags[1] + "&adshow_complete=" + flags[2] + "&install_clicked=" +
                      flags[3] + "&store_open=" + flags[4] + "&game_open=" + flags[5] + "&country=0&language=0&" +
                      sourceKey + "=shop&os_version=1.5&appversion=1.5&user_bucks=0&user_coins=0&user_foods=0" +
                      "&user_level=0&" + timeKey + "_timestamp=100");
    }
}

// Launch 5 is the last one reported and launch 6 sends nothing. The purchase setting only chooses
// between the paid and unpaid endpoints; the data is the same for both.
TEST_F(TelemetryReports, ActivityIsReportedDuringTheFirstFiveLaunches) {
    application().videoCount = 6;
    settings::setInteger("numberOfSessionPlayed", 5);
    for (const std::string player : {"unpaid", "paid"}) {
        settings::setBoolean("isinapppurchased", player == "paid");
        reports.sendUserActivity("Shop Opened");
        EXPECT_EQ(nextRequest(),
                  "/send_" + player +
                      "_user_session_activity?udid=U&numberOfSessionPlayed=5&data=Session_Start_Time-marrowfen-5000"
                      "-kavo-Last_Played-marrowfen-5100-kavo-ShopOpened-marrowfen-101-kavo-userLevel-marrowfen-0"
                      "-kavo-User_Coins-marrowfen-0-kavo-User_Foods-marrowfen-0-kavo-User_Bucks-marrowfen-0"
                      "-kavo-User_DomainId-marrowfen-1-kavo-currentAppVersion-marrowfen-1.5"
                      "-kavo-AdsImpression-marrowfen-6");
    }
    settings::setInteger("numberOfSessionPlayed", 6);
    reports.sendUserActivity("Shop Opened");
    expectNoFurtherRequest();
}

// With both marks set, as in {1, 1}, the win decides and c2 is sent; a loss alone sends c3, and
// neither sends no mark. The Loose and Win parameters still carry both values as given.
TEST_F(TelemetryReports, BattleStatusMarksAWinBeforeALoss) {
    struct Case {
        int loose, win;
        std::string player, mark;
    };
    for (const auto& [loose, win, player, mark] :
         {Case{1, 1, "unpaid", "&c2=0_0_0"}, {2, 0, "unpaid", "&c3=0_0_0"}, {0, 0, "paid", ""}}) {
        settings::setBoolean("isinapppurchased", player == "paid");
        reports.sendUserBattleStatus(12, 5, loose, win);
        EXPECT_EQ(nextRequest(), "/send_" + player + "_user_battle_status?udid=U&Battle_Id=12&Total_Sessions=3" +
                                     "&Attempt=5&Loose=" + std::to_string(loose) + "&Win=" + std::to_string(win) +
                                     "&User_Level=0&User_Coins=0&User_Foods=0&User_Bucks=0&User_Energy=0&Domain_Id=1" +
                                     "&c1=1.5" + mark + "&c4=4000");
    }
}

TEST_F(TelemetryReports, CurrentStatusDescribesThePlayerAndTheDevice) {
    for (const std::string player : {"unpaid", "paid"}) {
        settings::setBoolean("isinapppurchased", player == "paid");
        // Despite its name, this call serves paying players too: the purchase setting picks the
        // endpoint when the report is sent.
        reports.sendUnPaidUserCurrentStatus();
        EXPECT_EQ(nextRequest(),
                  "/send_" + player +
                      "_user_current_status?udid=U&Play_Start_Date=4000&Last_Played=5100&Total_Sessions=3"
                      "&Last_Purchase_Time=0&Last_Purchase_Item=0&Last_Purchase_Price=0&User_Level=0&User_Coins=0"
                      "&User_Foods=0&User_Bucks=0&User_Energy=0&Country=0&Language=&Currency=0&c1=0&c2=0&c3=0&c4=0"
                      "&c5=Desktop&c6=10&c7=1.5&c8=0&c9=540,960&domain_id=1");
    }
}

TEST_F(TelemetryReports, OutsideValuesCannotAddParametersOrCutTheRequestShort) {
    // The explicit length of 13 is needed because the text contains a zero character, at which a
    // plain literal would end.
    const std::string hostile("a &b#c\r\n\0\x7f,%+", 13);
    // The space is gone, the comma stays as it is, and the other special characters are
    // percent-encoded.
    const std::string sent = "a%26b%23c%0D%0A%00%7F,%25%2B";
    // Unlike a source, the identifier keeps its space, as %20. Its "%26" becomes "%2526", so text
    // that already looks encoded arrives as the same characters and is not decoded into an
    // ampersand.
    application().deviceUuid = "U 1&x#%26+";
    application().deviceName = application().deviceOsVersion = hostile;
    settings::setText("createdfusionproducts", "1&2");

    reports.sendUserAdStatus(1, 0, 0, 0, 0, 0, 0, hostile);
    EXPECT_THAT(nextRequest(),
                AllOf(HasSubstr("?udid=U%201%26x%23%2526%2B&adid=7&"), HasSubstr("source=" + sent + "&os_")));
    reports.sendUserActivity(hostile);
    EXPECT_THAT(nextRequest(), HasSubstr("-kavo-" + sent + "-marrowfen-101"));
    reports.sendUnPaidUserCurrentStatus();
    EXPECT_THAT(nextRequest(), HasSubstr("&c2=1%262&c3=0&c4=0&c5=" + sent + "&c6=" + sent + "&c7="));
    reports.sendBuckSpendEventsOfPreviousSession("U", 0, {{hostile, hostile}}, "events");
    EXPECT_EQ(nextRequest(), "/events?udid=U&totalLeagueCompleted=0&data=" + sent + "-marrowfen-" + sent);
}

// An identifier of "0" stands for none. The five kinds of report called here each have to check
// it, since nothing is sent for them.
TEST_F(TelemetryReports, ADeviceWithoutIdentifierSendsNothing) {
    application().deviceUuid = "0";
    reports.sendUserAdStatus(1, 0, 0, 0, 0, 0, 0, "init");
    reports.sendUserCrossPromoAdStatus(1, 0, 0, 0, 0, 0, "0");
    reports.sendUserActivity("Start");
    reports.sendUserBattleStatus(1, 1, 0, 1);
    reports.sendUnPaidUserCurrentStatus();
    expectNoFurtherRequest();
}

// A request to a `_battle` endpoint resets the account named in it, for paid and unpaid players
// alike, once the answer is 200; after a 500 the account stays. Without `_battle` even a delivered
// report resets nothing. For the identifier "0" this turns round: nothing is sent, the plain
// endpoint resets at once and the `_battle` one leaves the account alone.
TEST_F(TelemetryReports, SpendEventsResetTheirAccountOnlyOnceDelivered) {
    struct Case {
        std::string udid, endpoint;
        int status;
        std::string accountsLeft;
    };
    for (const auto& [udid, endpoint, status, accountsLeft] :
         {Case{"U", "send_unpaid_user_allBuckSpendEvents_battle", 200, "EF"},
          {"U", "send_paid_user_allEvoSpendEvents_battle", 200, "BF"},
          {"U", "send_unpaid_user_allFoodSpendEvents_battle", 200, "BE"},
          {"U", "send_unpaid_user_allBuckSpendEvents_battle", 500, "BEF"},
          {"U", "send_unpaid_user_allBuckSpendEvents", 200, "BEF"},
          {"0", "send_paid_user_allBuckSpendEvents", 200, "EF"},
          {"0", "send_unpaid_user_allFoodSpendEvents_battle", 200, "BEF"}}) {
        SCOPED_TRACE(udid + ' ' + endpoint + ' ' + std::to_string(status));
        ResourceEventsManager& accounts = *ResourceEventsManager::getInstance();
        // Refills the three accounts in each round, so what is missing at the end was erased in
        // this round and not in an earlier one.
        accounts.addEvent("Spend", "Shop", "", 1);
        accounts.addEventForEvo("Spend", "Shop", "", 1);
        accounts.addEventForFood("Spend", "Shop", "", 1);
        server.answerWith({.status = status});

        // The entries passed here are not those of the account, yet a delivered battle report
        // still empties it, so the reset does not depend on these entries. They are sent sorted by
        // key, hence "a" before "b".
        reports.sendBuckSpendEventsOfPreviousSession(udid, 8, {{"b", "2"}, {"a", "1"}}, endpoint);
        if (udid != "0") {
            EXPECT_EQ(nextRequest(),
                      '/' + endpoint + "?udid=U&totalLeagueCompleted=8&data=a-marrowfen-1-kavo-b-marrowfen-2");
        }
        // Besides ruling out extra requests, this makes sure that the answer has been received and
        // taken in before the accounts are read.
        expectNoFurtherRequest();
        EXPECT_EQ(filledAccounts(), accountsLeft);
    }
}

// Events added between sending and delivery must survive. The purchase count grows from 5 to 7 and
// the delivery takes off 5, leaving 2; the identifiers "12,15" shrink to "15". The earned 4 was
// never sent and remains whole, and the food account is untouched.
TEST_F(TelemetryReports, ADeliveredSpendReportTakesOffOnlyWhatItCarried) {
    ResourceEventsManager& accounts = *ResourceEventsManager::getInstance();
    accounts.addEvent("gaeBuckSpend_VaskelPurchase", "Shop", "12", 5);
    accounts.addEventForFood("Feed", "Fish", "", 1);
    const std::string food = storedSetting("allFoodSpendEvents");
    const std::string endpoint = "send_unpaid_user_allBuckSpendEvents_battle";
    reports.sendBuckSpendEventsOfPreviousSession("U", 0, CurrencyAccount::parse(storedSetting("allBuckSpendEvents")),
                                                 endpoint);

    // The answer is taken in by a later frame.
    accounts.addEvent("gaeBuckSpend_VaskelPurchase", "Shop", "15", 2);
    accounts.addEvent("gaeBuckEarn", "Quest", "", 4);
    const std::string misread = storedSetting("allBuckSpendEvents");
    // This name contains the separators of both the saved text and the request. The event is
    // refused with a single error line and leaves the saved account exactly as it was.
    accounts.addEvent("a$b#c-kavo-", "-marrowfen-", "", 1);
    EXPECT_THAT(errors.take(), testing::MatchesRegex("error: a spend event [^\n]*\n"));
    EXPECT_EQ(storedSetting("allBuckSpendEvents"), misread);
    EXPECT_THAT(nextRequest(), testing::StartsWith('/' + endpoint + "?udid=U&totalLeagueCompleted=0&data="));
    expectNoFurtherRequest();

    EXPECT_EQ(storedSetting("allBuckSpendEvents"),
              "currentAppVersion$1.500000#gaeBuckEarnQuest$4#gaeBuckSpend_VaskelPurchaseShop$2#"
              "gaeBuckSpend_VaskelPurchase_Shop_ID$15#numberOfSessionPlayed$3#totalBucksEarn$4#totalBucksSpend$2#"
              "totalInAppPurchaseCount$0#userInitialBucks$0#userLatestBucks$0#userLevel$0#");
    EXPECT_EQ(storedSetting("allFoodSpendEvents"), food);
}

/// A player with spend events that only a delivered report may erase.
class TelemetryOutage : public TelemetryReports {
protected:
    // Only the bucks account is filled, so "B" from `filledAccounts()` means that the event is
    // still there.
    TelemetryOutage() { ResourceEventsManager::getInstance()->addEvent("Spend", "Shop", "", 1); }

    void sendSpendEvents() {
        reports.sendBuckSpendEventsOfPreviousSession("U", 0, {}, "send_unpaid_user_allBuckSpendEvents_battle");
    }

    // The game must still react to a tap while the network is in trouble. Resetting the launcher
    // here ends the game while the server object still exists, so the exit itself is part of the
    // test.
    void playAndLeave() {
        play("tap-text Free\n wait 1\n expect-no-text Free");
        launcher.reset();
    }
};

TEST_F(TelemetryOutage, AServerThatIsDownCostsOnlyTheReport) {
    server.stop();
    sendSpendEvents();
    bool hasFailed = false;
    // Requests go out in order, so when this one has failed with status 0, the spend report before
    // it has failed too. The flag is captured by reference and must outlive the callback, hence
    // the wait that follows.
    http::get(server.address(), [&](const http::Response& response) { hasFailed = response.status == 0; });
    awaitOutside([&] { return hasFailed; });
    playAndLeave();
    EXPECT_EQ(filledAccounts(), "B");
}

TEST_F(TelemetryOutage, AGarbledOrEndlessAnswerHoldsUpNeitherPlayNorTheExit) {
    server.answerWith({.status = -7, .body = "\xff\x01"});
    sendSpendEvents();
    // Waits until the first report has arrived; otherwise it could meet the endless answer set
    // next.
    nextRequest();

    // A frame or an exit that waited for this answer would outlast the test's time limit.
    server.answerWith({.isEndless = true});
    sendSpendEvents();
    nextRequest();
    reports.sendUserActivity("Queued");
    playAndLeave();
    // The two are the spend reports. The queued activity report stays behind the unfinished answer
    // and is dropped at the exit.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(filledAccounts(), "B");
}

class TelemetryAccounts : public GameTest {
protected:
    TelemetryAccounts() {
        configure("version", "1.2");
        launch();
        settings::setInteger("numberOfSessionPlayed", 3);
    }

    std::string bucks(const std::string& key) {
        return ResourceEventsManager::valueForKey(storedSetting("allBuckSpendEvents"), key);
    }

    /// The manager of a new launch that finds `stored` in the bucks account.
    static ResourceEventsManager restartedWith(const std::string& stored) {
        // The text has to be saved before the manager is created, because a manager loads its
        // account at creation.
        settings::setText("allBuckSpendEvents", stored);
        return ResourceEventsManager::create();
    }
};

// Entries are written as key$value# in sorted order, with the event's category and action joined
// into one key. A general event raises the count but not the total: 4 and 3 give gaeEvoEarnCave 7
// beside totalEvoEarn 4. After the food reset, the 9 spent earlier shows up in neither a count nor
// a total.
TEST_F(TelemetryAccounts, EachCurrencyIsSavedAsOneText) {
    ResourceEventsManager accounts = ResourceEventsManager::create();
    accounts.addEvent("gaeBuckEarn", "Quest", "", 5);
    EXPECT_EQ(storedSetting("allBuckSpendEvents"),
              "currentAppVersion$1.200000#gaeBuckEarnQuest$5#numberOfSessionPlayed$3#totalBucksEarn$5#"
              "totalBucksSpend$0#totalInAppPurchaseCount$0#userLatestBucks$0#userLevel$0#");

    settings::setInteger("totalInAppPurchaseCount", 2);
    accounts.addEventForEvo("gaeEvoEarn", "Cave", "", 4);
    accounts.addGeneralEvoEvent("gaeEvoEarn", "Cave", "", 3);
    accounts.addEventForEvo("gaeBuckSpend_VaskelPurchase", "", "12", 1);
    EXPECT_EQ(storedSetting("allEvoSpendEvents"),
              "currentAppVersion$1.200000#gaeBuckSpend_VaskelPurchase$1#gaeEvoEarnCave$7#numberOfSessionPlayed$3#"
              "totalEvoEarn$4#totalEvoSpend$1#totalInAppPurchaseCount$2#totalLeagueCompleted$0#userLatestBucks$0#"
              "userLatestEvoMaterial$0#userLevel$0#");

    accounts.addEventForFood("Feed", "Fish", "", 9);
    accounts.resetFoodEvent();
    EXPECT_EQ(storedSetting("allFoodSpendEvents"), "");
    accounts.addEventForFood("gaeFoodEarn", "Farm", "", 6);
    EXPECT_EQ(storedSetting("allFoodSpendEvents"),
              "currentAppVersion$1.200000#gaeFoodEarnFarm$6#numberOfSessionPlayed$3#totalFoodEarn$6#totalFoodSpend$0#"
              "totalInAppPurchaseCount$2#totalLeagueCompleted$0#userInitialFood$0#userLatestBucks$0#userLatestFood$0#"
              "userLevel$0#");
}

// The second manager loads the count of 5 and adds 3 to reach 8, and appends 15 to the saved
// identifiers. Its total starts again at zero and stays there, since a general event does not add
// to it.
TEST_F(TelemetryAccounts, CountsAndPurchasesOutlastARestartButTotalsDoNot) {
    ResourceEventsManager::create().addEvent("gaeBuckSpend_VaskelPurchase", "Shop", "12", 5);
    EXPECT_EQ(bucks("totalBucksSpend"), "5");

    ResourceEventsManager::create().addGeneralBuckEvent("gaeBuckSpend_VaskelPurchase", "Shop", "15", 3);
    EXPECT_EQ(bucks("gaeBuckSpend_VaskelPurchaseShop"), "8");
    EXPECT_EQ(bucks("gaeBuckSpend_VaskelPurchase_Shop_ID"), "12,15");
    EXPECT_EQ(bucks("totalBucksSpend"), "0");
    EXPECT_EQ(bucks("totalLeagueCompleted"), "0");
}

// The check has to look at the joined key: "a-ka" and "vo-b" are harmless apart but form "-kavo-"
// together. An unfinished separator such as "b-marrowfen" is refused as well, because the dash
// that follows it in a request would complete it. A label matters only where it is kept.
TEST_F(TelemetryAccounts, AnEventWhoseKeptTextsWouldBeMisreadIsRefused) {
    struct Case {
        std::string category, action, label;
        bool isBucksEventRefused, isEvoEventRefused;
    };
    for (const auto& [category, action, label, isBucksEventRefused, isEvoEventRefused] :
         {Case{"a$", "b", "", true, true},
          {"a", "#b", "", true, true},
          {"a-ka", "vo-b", "", true, true},
          {"a", "b-marrowfen", "", true, true},
          // Only a creature bought with bucks keeps its label.
          {"gaeBuckSpend_VaskelPurchase", "Shop", "1#2", true, false},
          {"gaeBuckSpend_VaskelPurchase", "Shop", "marrowfen-1", true, false},
          {"gaeBuckEarn", "Quest", "1#2", false, false},
          {"Spend", "Cave", "a$-kavo-", false, false}}) {
        SCOPED_TRACE(category + ' ' + action + ' ' + label);
        // Both accounts are cleared before the manager is created, so an empty text afterwards
        // proves that the refused event saved nothing.
        settings::setText("allBuckSpendEvents", "");
        settings::setText("allEvoSpendEvents", "");
        ResourceEventsManager accounts = ResourceEventsManager::create();
        accounts.addEvent(category, action, label, 1);
        accounts.addGeneralBuckEvent(category, action, label, 1);
        accounts.addGeneralEvoEvent(category, action, label, 1);
        // The two bucks calls report one error line each and the evo call one, so a case refused
        // everywhere gives three lines.
        EXPECT_EQ(std::ranges::count(errors.take(), '\n'), 2 * isBucksEventRefused + isEvoEventRefused);
        EXPECT_EQ(storedSetting("allBuckSpendEvents").empty(), isBucksEventRefused);
        EXPECT_EQ(storedSetting("allEvoSpendEvents").empty(), isEvoEventRefused);
        // An accepted event reaches the bucks account through both calls, 1 + 1 = 2.
        EXPECT_EQ(bucks(category + action), isBucksEventRefused ? "" : "2");
    }
}

TEST_F(TelemetryAccounts, DamagedTextsAndHugeNumbersDoNoHarm) {
    // Of two entries with the same key the first wins, so "a" keeps 1. Entries without a key or a
    // value are dropped: "b", "$3" and "c$". In "d$$4$5" the empty part is skipped and the surplus
    // 5 ignored, which leaves 4.
    restartedWith("##a$1#a$2#b#$3#c$#d$$4$5").saveAllBuckSpendEventData();
    EXPECT_EQ(storedSetting("allBuckSpendEvents"), "a$1#d$4#");

    // A stored count that is negative, not wholly a number or beyond 2147483647 is taken as zero,
    // so adding 5 gives 5. A valid count near the limit stops there: 2147483645 + 5 becomes
    // 2147483647 and does not wrap round.
    for (const auto& [stored, counted] :
         {std::pair{"-3", "5"}, {"7x", "5"}, {"2147483648", "5"}, {"2147483645", "2147483647"}}) {
        restartedWith(std::string("ab$") + stored).addEvent("a", "b", "", 5);
        EXPECT_EQ(bucks("ab"), counted) << stored;
    }

    ResourceEventsManager accounts = restartedWith("");
    // Two different actions keep the single counts within range, so it is the total, 4000000000 by
    // plain addition, that reaches the limit.
    for (const char* action : {"b", "c"}) accounts.addEvent("a", action, "", 2'000'000'000);
    EXPECT_EQ(bucks("totalBucksSpend"), "2147483647");
}

}  // namespace
}  // namespace test
