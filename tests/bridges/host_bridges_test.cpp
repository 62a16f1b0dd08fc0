/*
 * Checks that calls to the bridges arrive at the Java side with the right arguments, and that
 * values from the remote service steer them. Values are set with configure() before launch(), or
 * with setRemote() while the game runs, and hostCalls() then lists what reached the host. Changing
 * a value in mid-game shows that it is read again at each use. Text that cannot be used must give
 * the default and an error message.
 */
#include "bridges/fban.h"
#include "bridges/kavo_application_wrapper.h"
#include "bridges/kavo_firebase_manager.h"
#include "bridges/kavo_tenjin.h"
#include "bridges/tag_manager.h"
#include "engine/jni/jni_call.h"
#include "engine/storage/settings.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

class HostBridges : public GameTest {
protected:
    /// As if the remote service had changed its mind while the game runs.
    static void setRemote(const std::string& key, const std::string& value) {
        // Goes through JNI to the desktop host's own configuration, with the same "remote." prefix
        // that configure() is given before a launch.
        jni::callStatic("org/hostapp/cpp/Desktop", "configure", "remote." + key, value);
    }
};

TEST_F(HostBridges, OperationsWithoutACallerReachTheirJavaMethods) {
    configure("deviceUuid", "abc");
    launch();
    KAVOApplicationWrapper& device = *KAVOApplicationWrapper::sharedManager();
    EXPECT_EQ(device.getDeviceUDID(), "abc");
    EXPECT_EQ(device.getDeviceName(), "Desktop");
    EXPECT_TRUE(device.isConnectedToInternet());
    device.setUserIdentifier("a");
    device.setUserEmail("b");
    device.setUserName("c");
    device.setString("d", "");
    device.checkNotification();
    KAVOTenjin::sendAnalyticsEvent("e", "f", -3);
    FBAN::loadInterstitialAd();

    const std::vector<std::string> calls = hostCalls();
    // The launch and the getters may make calls of their own, so only the last 7 are compared, one
    // for each operation above and in the same order.
    EXPECT_THAT(std::vector(calls.end() - 7, calls.end()),
                ElementsAre(HasSubstr("setUserIdentifier(\"a\")"), HasSubstr("setUserEmail(\"b\")"),
                            HasSubstr("setUserName(\"c\")"), HasSubstr("setString(\"d\", \"\")"),
                            "AppActivity.notificationCheck()", "TenjinManager.logAnalyticEvent(\"e\", \"f\", -3)",
                            "FBAudienceNetworkManager.loadInterstitialAd()"));
}

TEST_F(HostBridges, EachEventGoesToTheServicesThatAreSelectedThen) {
    launch();
    // Empty or meaningless text selects both services, 1 only Firebase and 2 only Google, also
    // with a blank in front. Other numbers select neither.
    for (const auto& [selector, firebase, google] :
         {std::tuple{"", 1u, 1u}, {"junk", 1, 1}, {"1", 1, 0}, {" 2", 0, 1}, {"3", 0, 0}, {"-1", 0, 0}}) {
        setRemote("AnalyticsService", selector);
        // The selector in the category lets each event be found among all the calls so far, and
        // the full stop marks where it ends.
        const std::string category = std::string("under ") + selector + '.';
        KAVOFirebaseManager::sharedManager()->sendAnalyticsEvent(category, "", "", 0);
        EXPECT_EQ(hostCalls("logAnalyticEvent(\"" + category).size(), firebase) << selector;
        EXPECT_EQ(hostCalls("sendGoogleAnalyticsEvent(\"" + category).size(), google) << selector;
    }
    EXPECT_THAT(errors.take(), HasSubstr("AnalyticsService is unusable"));
}

TEST_F(HostBridges, UnusableRemoteValuesGiveTheDefaults) {
    configure("remote.adSearchOrder2", "203,7");
    launch();
    EXPECT_THAT(KAVOFirebaseManager::sharedManager()->adSearchOrder, ElementsAre(203, 7));

    // A number at the start is enough, so "+15s" gives 15. Text without a number, or with one too
    // large for an int, gives 10, while a negative number is taken as it is.
    for (const auto& [text, seconds] :
         {std::pair{"", 10}, {"+15s", 15}, {"soon", 10}, {"99999999999", 10}, {"-5", -5}}) {
        setRemote("adShowSchudleTime", text);
        EXPECT_EQ(TagManager::getAdShowSchudleTime(), seconds) << text;
    }
    const std::vector<int> standard{201, 203, 205, 402, 207, 206, 404, 208, 401};
    // An empty entry at the start or in the middle discards the whole list for the standard one.
    // Blanks around a number and a comma at the end are accepted.
    for (const auto& [text, order] :
         {std::pair{"", standard}, {",201", standard}, {"201,,203", standard}, {"401 , 402,", {401, 402}}}) {
        setRemote("adSearchOrder2", text);
        EXPECT_EQ(TagManager::getAdSearchOrder(), order) << text;
    }
    // The pattern must match the entire output, so each value is reported once, although several
    // unusable texts were tried for it.
    EXPECT_THAT(errors.take(), testing::MatchesRegex("error: the remote value adShowSchudleTime [^\n]*\n"
                                                     "error: the remote value adSearchOrder2 [^\n]*\n"));
    // The remote value is still "401 , 402,", which gave its own order a moment ago, so it is the
    // profile name that brings back the standard one.
    settings::setText("profileName", "TESTER-Test");
    EXPECT_EQ(TagManager::getAdSearchOrder(), standard);
}

}  // namespace
}  // namespace test
