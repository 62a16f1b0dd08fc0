/*
 * Follows the search for a video from the launch through load, show and payment to the next
 * search. The search tries the ad codes in their configured order until one loads, and the end of
 * a rewarded video pays the delegate and starts the search again. Each test sets the order and the
 * failing units, lets simulated time pass and compares what reached the loopback server, what the
 * host was asked to do and what the payee heard. Reports are used up by reading them, while
 * loadedCodes() covers every load since the launch.
 */
#include <jni.h>

#include <regex>

#include "ads/fban_manager.h"
#include "ads/video_ads_manager.h"
#include "app/game_node.h"
#include "bridges/host_class.h"
#include "bridges/kavo_firebase_manager.h"
#include "telemetry/kavo_networking.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"

// Declared here so that a test can call the native entry point directly and hand it null strings.
extern "C" void Java_org_hostapp_cpp_FirebaseManager_onFireAdMobRewarded(JNIEnv*, jclass, jstring, jstring, jdouble);

namespace test {
namespace {

using Texts = std::vector<std::string>;

constexpr HostClass kAdMob{"org/hostapp/cpp/FirebaseManager"};
constexpr HostClass kAudience{"org/hostapp/cpp/FBAudienceNetworkManager"};

// Listens on both channels but keeps one list, so a test sees the order across them and notices a
// payment made twice.
struct Payee : VideoAdsDelegate, FBANDelegate {
    void provideContentForViewAdd(const std::string& text) override { heard.push_back(text); }
    void provideContentForFBAN(const std::string& text) override { heard.push_back(text); }
    Texts heard;
};

/// A load takes half a second and a video three. Videos are on offer from the start.
class VideoAds : public GameTest {
protected:
    VideoAds() {
        // Members are built before this body runs, so the server already has an address to give.
        configure("gameDataServer", server.address());
        configure("deviceUuid", "U");
        configure("remote.adShowSchudleTime", "0");
    }

    void launchWithOrder(const std::string& order) {
        configure("remote.adSearchOrder2", order);
        launch();
    }

    static VideoAdsManager& videos() { return *VideoAdsManager::sharedManager(); }

    void show() {
        // A show that starts while the manager is idle pays nothing, so the flag has to be cleared
        // before each one that should pay.
        videos().isIdle = false;
        videos().showVideoAds(&payee);
    }

    /// All that has been reported since the last call. Requests keep their order, so a marker shows where that ends.
    Texts takeRequests() {
        KAVONetworking::getInstance()->sendUserAdStatusData("marker", 0, "");
        Texts requests;
        awaitOutside([&] {
            requests = server.requests();
            // The marker of the previous call stays in the list, so finding one at the end is not
            // enough: the list must also have grown past what was taken.
            return requests.size() > taken_ && requests.back().find("marker") != std::string::npos;
        });
        // Drops the marker from the result but counts it as taken. With 7 reports and a marker,
        // taken_ goes from 0 to 8 and the first 7 are returned.
        return {requests.begin() + std::exchange(taken_, requests.size()), requests.end() - 1};
    }

    /// The same, each cut down to the flag that is set and the ad-network code.
    Texts takeReports() {
        // Turns a report with adload_complete=1 and c1=203 into "adload_complete 203". A timestamp
        // of 1 just before c1 is not mistaken for a flag, because the pattern wants another
        // parameter between the two. A report that does not match stays whole and so shows up in
        // the comparison.
        static const std::regex parts(R"(.*&(request_sent|adload_\w+|ad_show|adshow_complete)=1&.*&c1=(.*))");
        Texts reports = takeRequests();
        for (std::string& report : reports) report = std::regex_replace(report, parts, "$1 $2");
        return reports;
    }

    /// The codes of the AdMob units that the host has been asked to load.
    std::string loadedCodes() {
        std::string codes;
        // Only units with this prefix are found, so loads from the other ad network do not appear
        // here. The code is the three characters after the slash.
        for (const std::string& call : hostCalls("(\"example-publisher/")) {
            codes += (codes.empty() ? "" : ",") + call.substr(call.find('/') + 1, 3);
        }
        return codes;
    }

    LoopbackServer server;
    Payee payee;

private:
    std::size_t taken_ = 0;
};

TEST_F(VideoAds, ReportsEveryStepFromTheLaunchToTheNextSearch) {
    configure("failingAdUnits", "201");
    storeSetting("adCounterKey", "6");
    launch();
    play("wait 2.25");
    show();
    play("wait 3.75");

    // Builds the expected address of one report. The characters of flags belong to the keys below
    // in their order, so "0010000" sets only adload_failed. The ad's id goes on from the stored
    // counter of 6, while total_ad_show starts at 1.
    const auto url = [](int ad, const std::string& flags, const std::string& source, const std::string& end) {
        std::string text = "/prsp/rewarded_ad_status?udid=U&adid=" + std::to_string(6 + ad) +
                           "&total_session=1&total_ad_show=" + std::to_string(ad);
        const char* flag = flags.c_str();
        for (const std::string key : {"request_sent", "adload_complete", "adload_failed", "ad_show", "ad_cross",
                                      "ad_click", "adshow_complete"}) {
            text += '&' + key + '=' + *flag++;
        }
        return text + "&country=0&" + source + "&os_version=1&appversion=1" +
               "&user_bucks=0&user_coins=0&user_foods=0&user_level=0&" + end;
    };
    // Time runs like this: 201 fails at 0.5 s, 203 loads at 1, the video runs from 2.25 to 5.25,
    // and 201 fails again at 5.75. The test stops at 6, before the second load of 203 would end at
    // 6.25. A failure is reported with the code that the search has moved on to, hence 203 and not
    // 201.
    EXPECT_THAT(takeRequests(), ElementsAre(url(1, "1000000", "adrequest_source=init", "request_sent_timestamp=0&c1=0"),
                                            url(1, "0010000", "0=0", "adload_complete_timestamp=0&c1=203"),
                                            url(1, "0100000", "0=0", "adload_complete_timestamp=1&c1=203"),
                                            url(1, "0001000", "adshow_source=0", "ad_show_timestamp=2&c1=203"),
                                            url(1, "0000001", "0=0", "adshow_complete_timestamp=5&c1=203"),
                                            url(2, "1000000", "adrequest_source=0", "request_sent_timestamp=5&c1=203"),
                                            url(2, "0010000", "0=0", "adload_complete_timestamp=5&c1=203")));
    EXPECT_THAT(hostCalls("logAnalyticEvent(\"gae"),
                ElementsAre(HasSubstr(R"("gaeRewardVideo", "AdsReceived", "0", 0)"),
                            HasSubstr(R"("gaeAdsClicked", "0", "2", 0)"),
                            HasSubstr(R"("gaeRewardVideo", "AdsShowCompleted", "0", 0)"),
                            HasSubstr(R"("gaeAdsShowCompleted", "0", "5", 0)")));
    EXPECT_EQ(loadedCodes(), "201,203,201,203");
    EXPECT_THAT(payee.heard, ElementsAre("rewarded Add"));
    EXPECT_EQ(storedSetting("watchAdRewardAmountKey"), "10");
}

TEST_F(VideoAds, NextSearchStartsThreePlacesBeforeTheCodeThatLoaded) {
    configure("failingAdUnits", "201,202,203,204,205");
    launchWithOrder("201,202,203,204,205,206,207");
    play("wait 4");
    show();
    play("wait 6");
    // 206 is at index 5, so the next search starts at index 2 with 203. Where fewer than three
    // places come before the loaded code, it starts at the first.
    EXPECT_EQ(loadedCodes(), "201,202,203,204,205,206,203,204,205,206");
}

TEST_F(VideoAds, CodesWithoutAUnitArePassedOverAndAUsedUpOrderWaitsForARestart) {
    configure("failingAdUnits", "*");
    launchWithOrder("209,999,201,107,202,303,405");
    play("wait 30");
    EXPECT_THAT(takeReports(),
                ElementsAre("request_sent 0", "adload_failed 201", "adload_failed 201", "adload_failed 202",
                            "adload_failed 202", "adload_failed 0", "adload_failed 0"));
    play("expect-no-text Collect*");

    // Must not start a load, since the order is used up.
    videos().loadRewardAdsComplete();
    EXPECT_EQ(loadedCodes(), "201,202");
    videos().restartAdLoad();
    // The restart goes back only a few places, not to the beginning. The single report below
    // arrives without any time passing, so it comes from a code passed over before 202 and not
    // from 202 itself.
    EXPECT_EQ(loadedCodes(), "201,202,202");
    EXPECT_THAT(takeReports(), ElementsAre("adload_failed 202"));
}

TEST_F(VideoAds, AVeryLongRunOfCodesWithoutAUnitDoesNotExhaustTheStack) {
    configure("deviceUuid", "");
    configure("failingAdUnits", "201");
    launch();
    std::vector<int>& order = KAVOFirebaseManager::sharedManager()->adSearchOrder;
    // Swapped in while the load of 201 is still running. Its failure then leads through all 40,000
    // entries at once, which would take one nested call for each if every skip called the next.
    order.assign(40'000, 999);
    order.push_back(208);
    play("wait 1");
    EXPECT_EQ(loadedCodes(), "201,208");
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(VideoAds, ParksOnAnInterstitialWhichPaysAndReportsNothing) {
    configure("failingAdUnits", "201,203,205");
    launch();
    play("wait 3");
    show();
    play(R"(expect-no-text Collect*
            await-text Stand-in* 1
            wait 5)");
    // The list ends at 402 although 5 seconds have passed since the interstitial came up, so its
    // end starts no new search.
    EXPECT_EQ(loadedCodes(), "201,203,205,402");
    EXPECT_THAT(takeReports(),
                ElementsAre("request_sent 0", "adload_failed 203", "adload_failed 205", "adload_failed 402"));
    EXPECT_THAT(payee.heard, IsEmpty());
}

TEST_F(VideoAds, AudienceNetworkVideosAndInterstitialsTakeTheirOwnChannels) {
    configure("adUnit.101", "empty-placement");
    configure("failingAdUnits", "empty-placement");
    launchWithOrder("101,102,302,201,201");
    play("wait 2");
    show();
    // The video ends 3 seconds after its start, and the quarter second left is too short for the
    // next load to finish. That is why the reports stop at request_sent.
    play("wait 3.25");
    EXPECT_THAT(takeReports(), ElementsAre("request_sent 0", "adload_failed 102", "adload_complete 102", "ad_show 102",
                                           "adshow_complete 102", "request_sent 102"));
    EXPECT_EQ(hostCalls("logAnalyticEvent(\"gaeAdsClicked_FBAN").size(), 1u);

    play("wait 2");
    // Interstitials of this network pay through their own delegate, which is set by hand here and
    // has to be null again after the payment.
    FBANManager::sharedManager()->delegate = &payee;
    videos().restartAdLoad();
    play("wait 1");
    show();
    play("wait 4");
    EXPECT_THAT(payee.heard, ElementsAre("rewarded Add", "Interstitial"));
    EXPECT_EQ(FBANManager::sharedManager()->delegate, nullptr);
}

TEST_F(VideoAds, PaysOnlyForARewardThatCameBeforeTheCloseOfAShowThatAskedForIt) {
    launch();
    play("wait 1");
    // Called directly and not through show(), so the idle flag stays set and the finished video
    // pays nothing.
    videos().showVideoAds(&payee);
    play("wait 4");
    EXPECT_THAT(payee.heard, IsEmpty()) << "the manager was left idle";

    show();
    // Closed after 1 of its 3 seconds. The reward of the first video must not be credited to this
    // one.
    play("wait 1\nback\nwait 1");
    EXPECT_THAT(payee.heard, IsEmpty()) << "closed early, after an earlier reward";

    // A late reward, and one whose texts are null at that.
    Java_org_hostapp_cpp_FirebaseManager_onFireAdMobRewarded(nullptr, nullptr, nullptr, nullptr, 3);
    play("wait 1");
    // The late reward is still recorded in the settings, though nobody is paid for it.
    EXPECT_EQ(storedSetting("isAdWatchCompleted"), "true");
    EXPECT_THAT(payee.heard, IsEmpty());
    EXPECT_EQ(storedSetting("videoAdsImpression"), "2");
    EXPECT_EQ(application().videoCount, 2u);
}

TEST_F(VideoAds, NothingIsOfferedBeforeTheFirstAdDelay) {
    configure("remote.adShowSchudleTime", "");
    launch();
    // The empty setting brings back the default delay of ten seconds: 9.9 is just too early, 10.1
    // just late enough.
    play("wait 9.9");
    show();
    EXPECT_THAT(hostCalls("showRewardedAd"), IsEmpty());
    play("wait 0.2");
    EXPECT_TRUE(videos().isVideoAdsAvailable());
}

TEST_F(VideoAds, RootNodeButtonsShowAVideoAndNameThePlacement) {
    configure("remote.adShowSchudleTime", "");
    configure("profileName", "Tester-test");
    launch();
    application().gameNode->loadButton();
    // The buttons belong to the root node, so the HUD is hidden to leave them free for the taps.
    hud().setVisible(false);
    play(R"(wait 2.1
            tap-image btn-ad-view.png
            expect-text Stand-in*
            wait 4
            tap-image btn-cross-promo.png)");
    EXPECT_EQ(application().adPlacementName, "GameNode");
    EXPECT_TRUE(videos().isOwnAd);
}

TEST_F(VideoAds, EventsWithoutAnEffectAreAcceptedFromTheHost) {
    launch();
    play("wait 1");
    // Takes the reports of the launch out of the way, so that the check at the end sees only what
    // the events cause.
    takeRequests();
    const std::string text = "text";
    kAdMob.call("onFireAdmobRewardedVideoAdOpened");
    for (const char* event : {"onFireAdmobRewardedVideoAdLeftApplication", "onFireAdmobRewardedVideoStarted",
                              "onFireAdmobRewardedVideoCompleted", "onFirebaseInAppMessagingParamsReceived",
                              "onFirebaseMessagingParamsReceived"}) {
        kAdMob.call(event, text);
    }
    for (const char* event :
         {"onInterstitialDisplayed", "onError", "onAdLoaded", "onAdClicked", "onLoggingImpression"}) {
        kAudience.call(event);
    }
    for (const char* event : {"onRewardedAdClicked", "onRewardedLoggingImpression"}) kAudience.call(event, text);
    kAppActivity.call("onNotificationReceived", 1, text);
    kAppActivity.call("onNotificationClicked", 1);
    play("wait 1");
    EXPECT_THAT(takeRequests(), IsEmpty());
}

}  // namespace
}  // namespace test
