/*
 * Drives Java classes in a real Java machine through the engine's JNI helpers and checks what
 * comes back, what is logged and which callbacks arrive. The base fixture fills configuration,
 * clock and settings and then starts the Java side, so a test body begins with the start already
 * done. Results are read back as return values, settings, captured error lines or the text of
 * host.log. The video fixture adds native callbacks that append names to a shared event list,
 * which a test drains after moving the host's time forward by hand.
 */
#include "host/java_host.h"

#include <filesystem>
#include <thread>

#include "engine/app/configuration.h"
#include "engine/base/wall_clock.h"
#include "engine/jni/jni_call.h"
#include "engine/jni/jni_text.h"
#include "engine/storage/settings.h"
#include "tests/engine/engine_test.h"

namespace test {
namespace {

using jni::callStatic;
using testing::AllOf;
using testing::EndsWith;

constexpr const char* kApplication = "org/hostapp/cpp/ApplicationManager";
constexpr const char* kVideos = "org/hostapp/cpp/FirebaseManager";

/// The Java classes in the real Java machine, without the game.
class JavaHost : public EngineTest {
protected:
    JavaHost() {
        // These values have to be in place before the start at the end: the first test checks what
        // the start made of them, such as the play count going from 4 to 5.
        configuration::set("online", "true");
        // The last four bytes are one character beyond U+FFFF, which Java holds as two surrogates,
        // so a wrong conversion on the way would show in the stored name.
        configuration::set("deviceName", "Desk \xf0\x9f\x98\x80");
        configuration::set("installedPackages", "org.example.one, org.example.two");
        // Matches the ad unit at the end of "publisher/202", whose load fails in the video tests,
        // while "publisher/201" loads.
        configuration::set("failingAdUnits", "202");
        wall_clock::fix(5000);
        settings::setInteger("firstTimePlayTimeStamp", 1000);
        settings::setInteger("numberOfSessionPlayed", 4);
        host::java::start();
    }

    std::string hostLog() const { return readFile(writable.path("host.log")); }
};

TEST_F(JavaHost, KeepsTheDeviceAndPlayCountSettingsCurrent) {
    EXPECT_EQ(settings::text("deviceName"), "Desk \xf0\x9f\x98\x80");
    EXPECT_EQ(settings::integer("firstTimePlayTimeStamp"), 1000);
    EXPECT_EQ(settings::integer("sessionStartTimeStamp"), 5000);
    EXPECT_EQ(settings::integer("numberOfSessionPlayed"), 5);
    // Names count only as a whole: "org.example" begins both listed packages and is still not
    // installed. The second package follows a comma and a space, so the space must not become part
    // of its name.
    for (const auto& [package, isInstalled] :
         {std::pair{"org.example.two", true}, {"org.example", false}, {"", false}}) {
        EXPECT_EQ(callStatic<bool>(kApplication, "isGameInstalledWithPackageName", package), isInstalled) << package;
    }
}

// The valid texts hold characters of one, two, three and four bytes, and a zero byte in the
// middle. That one is built with its length, 3, since a plain literal would end at the zero.
TEST_F(JavaHost, TextsCrossUnharmedAndWhatIsInvalidIsReplaced) {
    // Java's own encoder shows what arrived, and its decoder makes the way back.
    for (const auto& [text, encoded] : {std::pair<std::string, std::string>{"", ""},
                                        {"a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "a%C3%A9%E2%82%AC%F0%9F%98%80"},
                                        {std::string("a\0b", 3), "a%00b"}}) {
        EXPECT_EQ(callStatic<std::string>("java/net/URLEncoder", "encode", text, "UTF-8"), encoded);
        EXPECT_EQ(callStatic<std::string>("java/net/URLDecoder", "decode", encoded, "UTF-8"), text);
    }
    // In order: a byte that UTF-8 does not use, a character cut short, an overlong zero, a lone
    // surrogate and a value above U+10FFFF. Each whole sequence becomes a single U+FFFD, not one
    // for each of its bytes.
    for (const char* invalid : {"\xff", "\xf0\x9f\x98", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        EXPECT_EQ(callStatic<std::string>("java/net/URLEncoder", "encode", invalid, "UTF-8"), "%EF%BF%BD");
    }
    // Half of a surrogate pair is a valid Java string but has no UTF-8 form, so the replacement is
    // needed on the way back too.
    EXPECT_EQ(callStatic<std::string>("java/lang/Character", "toString", 0xD83D), "\xef\xbf\xbd");
    EXPECT_EQ(callStatic<std::string>("java/lang/System", "getProperty", "gives null"), "");
}

TEST_F(JavaHost, AFailedCallIsLoggedAndGivesTheDefault) {
    EXPECT_EQ(callStatic<std::string>("org/hostapp/cpp/Missing", "name"), "");
    EXPECT_THAT(errors.take(),
                AllOf(HasSubstr("class not found"), EndsWith("org/hostapp/cpp/Missing.name()Ljava/lang/String;\n")));
    // The JNI signature follows from the C++ argument and return types, here text, int and bool.
    // Wrong arguments therefore end as a method that is not found, not as a conversion.
    EXPECT_FALSE(callStatic<bool>(kApplication, "isConnectedToInternet", "text", 1));
    EXPECT_THAT(errors.take(),
                AllOf(HasSubstr("method not found"), EndsWith(".isConnectedToInternet(Ljava/lang/String;I)Z\n")));
    EXPECT_EQ(callStatic<int>("java/lang/Integer", "parseInt", "x"), 0);
    EXPECT_THAT(errors.take(), HasSubstr("NumberFormatException"));
    EXPECT_EQ(callStatic<std::string>("java/lang/Character", "toString", -1), "");
    EXPECT_THAT(errors.take(), HasSubstr("IllegalArgumentException"));
    // A JNI environment belongs to one thread, and this new thread has not been attached to the
    // Java machine.
    std::thread([] { EXPECT_FALSE(callStatic<bool>(kApplication, "isConnectedToInternet")); }).join();
    EXPECT_THAT(errors.take(), HasSubstr("no Java environment"));

    // JNI forbids most calls while an exception is pending, so this call works only if the two
    // exceptions thrown above were cleared.
    EXPECT_TRUE(callStatic<bool>(kApplication, "isConnectedToInternet")) << "no exception is left pending";
}

TEST_F(JavaHost, TheLogHasOneLineForEachCallAndStaysBounded) {
    // Escaped as the game escapes a server's answer, so that a promoted game's name cannot reach a terminal.
    callStatic(kApplication, "setString", "two\nlines", "\"\xf0\x9f\x98\x80\\");
    callStatic<bool>(kApplication, "isGameInstalledWithPackageName", "org.\x1b]0;owned\x07\r");
    EXPECT_EQ(hostLog(),
              "ApplicationManager.setString(\"two\\nlines\", \"\\\"\\xF0\\x9F\\x98\\x80\\\\\")\n"
              "ApplicationManager.isGameInstalledWithPackageName(\"org.\\x1B]0;owned\\x07\\x0D\")\n");

    // More text than the Java heap holds, so that references which are never released would show too.
    const std::string name(100'000, 'n');
    // 200 names of 100,000 letters make 20 million characters, about twenty times what the log
    // files may hold together.
    for (int count = 0; count < 200; ++count) callStatic(kApplication, "setUserName", name);
    callStatic(kApplication, "setUserName", "last");
    EXPECT_THAT(hostLog(), EndsWith("(\"last\")\n"));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(writable.path())) {
        if (file.path().filename().string().starts_with("host.log")) bytes += file.file_size();
    }
    // The sum takes in host.log and whatever was moved aside under a longer name, so the bound of
    // 1 MiB covers two logs of 512 KB.
    EXPECT_LE(bytes, 1u << 20);
}

TEST_F(JavaHost, ALogPastItsSizeReplacesTheOneBeforeAndANewOneBegins) {
    std::string full;
    // 512 KB to the byte, so that any further line takes the log past its size.
    for (int line = 0; line < 64 * 1024; ++line) full += "earlier\n";
    writeFile(writable.path("host.log"), full);
    // An older log is already there, so the move has to replace it and not merely find the name
    // free.
    writeFile(writable.path("host.log.1"), "the log before\n");
    callStatic(kApplication, "setUserName", "next");

    // Compared whole, as a difference would print half a megabyte.
    EXPECT_TRUE(readFile(writable.path("host.log.1")) == full) << "the full log is not the one before";
    EXPECT_EQ(hostLog(), "ApplicationManager.setUserName(\"next\")\n");
}

// The first link leads to an existing file, which must keep its text, and the second to a missing
// one, which must not be created. Two refused calls give one error line in total.
TEST_F(JavaHost, ALinkPlantedAsTheLogIsRefusedWithOneLine) {
    namespace fs = std::filesystem;
    TemporaryFolder outside;
    writeFile(outside.path("file"), "not the game's");
    fs::create_symlink(outside.path("file"), writable.path("host.log"));
    callStatic(kApplication, "setUserName", "first");
    fs::remove(writable.path("host.log"));
    fs::create_symlink(outside.path("absent"), writable.path("host.log"));
    callStatic(kApplication, "setUserName", "second");

    EXPECT_EQ(readFile(outside.path("file")), "not the game's");
    EXPECT_FALSE(fs::exists(outside.path("absent")));
    EXPECT_EQ(errors.take(), "error: cannot write \"" + writable.path("host.log") + "\": not a regular file\n");
}

/// Hears the video callbacks in the game's place.
class JavaHostVideo : public JavaHost {
protected:
    JavaHostVideo() {
        // Set before any callback is registered, because the callbacks are plain functions without
        // captures and reach the fixture only through this pointer.
        listening = this;
        constexpr const char* kText = "(Ljava/lang/String;)V";
        listen("onFireAdmobRewardedVideoAdLoaded", kText, [] { hear("loaded"); });
        listen("onFireAdmobRewardedVideoAdFailedToLoad", kText, [] { hear("failed"); });
        listen("onFireAdmobRewardedVideoAdOpened", "()V", [] { hear("opened"); });
        // Registered though nothing is recorded: Java throws an UnsatisfiedLinkError when a native
        // method without an implementation is called.
        listen("onFireAdmobRewardedVideoStarted", kText, [] {});
        listen("onFireAdmobRewardedVideoCompleted", kText, [] {});
        listen("onFireAdMobRewarded", "(Ljava/lang/String;Ljava/lang/String;D)V", [] { hear("rewarded"); });
        listen("onFireAdmobRewardedVideoAdClosed", kText, [] { hear("closed"); });
    }

    // Zero seconds still hands over what is already due, as after an early close.
    std::vector<std::string> heardWithin(double seconds) {
        host::java::advance(seconds);
        return takeEvents();
    }

    void loadAndShow() {
        callStatic(kVideos, "loadRewardedVideoAd", "publisher/201");
        EXPECT_THAT(heardWithin(1), ElementsAre("loaded"));
        callStatic(kVideos, "showRewardedAd");
    }

private:
    static void listen(std::string name, std::string signature, void (*function)()) {
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        JNI_GetCreatedJavaVMs(&vm, 1, nullptr);
        vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
        const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(function)};
        ASSERT_EQ(env->RegisterNatives(env->FindClass(kVideos), &method, 1), JNI_OK) << name;
    }

    static void hear(const std::string& event) {
        // Callbacks are expected on another thread than the one that built the fixture and runs
        // the test.
        EXPECT_NE(std::this_thread::get_id(), listening->engineThread_);
        listening->events.push_back(event);
    }

    static inline JavaHostVideo* listening = nullptr;
    std::thread::id engineThread_ = std::this_thread::get_id();
};

TEST_F(JavaHostVideo, RewardsAndThenClosesAfterThreeSeconds) {
    callStatic(kVideos, "loadRewardedVideoAd", "publisher/202");
    EXPECT_THAT(heardWithin(0), IsEmpty());
    EXPECT_THAT(heardWithin(1), ElementsAre("failed"));
    callStatic(kVideos, "showRewardedAd");
    EXPECT_FALSE(host::java::videoSecondsLeft());

    loadAndShow();
    // The video lasts three seconds: after 2.9 it has only opened, and the last 0.1 brings the
    // reward and then the close. One load serves one showing, so no ad is available afterwards.
    EXPECT_THAT(heardWithin(2.9), ElementsAre("opened"));
    EXPECT_THAT(heardWithin(0.1), ElementsAre("rewarded", "closed"));
    EXPECT_FALSE(host::java::videoSecondsLeft());
    EXPECT_FALSE(callStatic<bool>(kVideos, "isAdsAvailable"));
}

TEST_F(JavaHostVideo, OneThatIsClosedEarlyRewardsNeitherThenNorDuringTheNext) {
    loadAndShow();
    host::java::closeVideo();
    EXPECT_THAT(heardWithin(0), ElementsAre("opened", "closed"));
    loadAndShow();
    // By now 1 + 2.5 = 3.5 seconds have passed since the first video was shown. A three-second
    // timer left over from it would have rewarded within this span.
    EXPECT_THAT(heardWithin(2.5), ElementsAre("opened"));
}

}  // namespace
}  // namespace test
