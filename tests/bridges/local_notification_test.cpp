/*
 * Follows local notifications from the manager to the call that the host receives, including the
 * picture composed for them. A notification with an image of its own is handed over only once
 * play() has let the game run, whereas one with the plain background goes out at once. The tests
 * read the recorded host calls for this, and one opens the saved picture to check its layers.
 * Files, configuration and time zone are prepared before launch().
 */
#include <cstdlib>
#include <ctime>

#include "bridges/local_notification_manager.h"
#include "engine/base/log.h"
#include "engine/base/wall_clock.h"
#include "engine/render/image.h"
#include "engine/storage/files.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

const std::string kBackground = "Images/Store/IntroScene-bg.png";

class LocalNotifications : public GameTest {
protected:
    std::vector<std::string> shown() { return hostCalls("showLocalNotification"); }

    LocalNotificationManager& manager = *LocalNotificationManager::sharedManager();
};

TEST_F(LocalNotifications, WeeklyRemindersReachTheHostWithTheirEmojiAndLocalDelays) {
    constexpr int kSundayMidnightUtc = 1'704'585'600;
    constexpr int kHour = 3600;
    constexpr int kDay = 24 * kHour;
    // The sign in a POSIX time zone is turned round, so EAST-3 is three hours ahead of UTC.
    // tzset() makes the C library take up the change.
    setenv("TZ", "EAST-3", 1);
    tzset();
    launch();

    struct Case {
        int moment;
        std::string friday, saturday;
    };
    // Moments count in seconds from Sunday's local midnight, and the delays lead to Friday 18:00
    // (496800) and Saturday 10:00 (554400). On Wednesday at 12:01:01 the moment is 302461, which
    // leaves 496800 - 302461 = 194339. On Saturday noon both times are past, and the delays are
    // handed over as negative numbers.
    for (const auto& [moment, friday, saturday] : {Case{0, "496800", "554400"},
                                                   {3 * kDay + 12 * kHour + 61, "194339", "251939"},
                                                   {5 * kDay + 18 * kHour, "0", "57600"},
                                                   {6 * kDay + 12 * kHour, "-64800", "-7200"}}) {
        // Local midnight comes three hours before midnight UTC in this zone, hence the
        // subtraction.
        wall_clock::fix(kSundayMidnightUtc - 3 * kHour + moment);
        // The host keeps the calls of earlier rounds, so only those after this count belong to the
        // current moment.
        const std::size_t before = shown().size();
        LocalNotificationManager::setFridaySatDayNotification();
        play("wait 0.1");
        const std::vector<std::string> calls = shown();
        EXPECT_THAT(std::vector(calls.begin() + before, calls.end()),
                    ElementsAre("AppActivity.showLocalNotification(\"Get It Now!\", " +
                                    log::quoted("It’s Friday Evening 😄. Come back and play for some Extra Rewards! 😃") +
                                    ", " + friday + ", 700006, \"NotoficationImage/700006.png\", \"true\")",
                                "AppActivity.showLocalNotification(\"Get It Now!\", " +
                                    log::quoted("This Saturday seems lazy 😴. Come back and play for some NEW "
                                                "Prosperons, events for extra rewards 😃.") +
                                    ", " + saturday + ", 700007, \"NotoficationImage/700007.png\", \"true\")"));
    }
}

TEST_F(LocalNotifications, ThePictureHasTheImageInTheMiddleAndTheIconTopLeft) {
    // Each image has a single colour, so that a pixel of the finished picture tells which layer it
    // came from.
    const auto paint = [](const std::string& path, int width, int height, Pixel color) {
        Image image(width, height);
        std::ranges::fill(image.pixels, color);
        image.savePng(path);
    };
    constexpr Pixel kBack{0, 0, 255, 255}, kMiddle{0, 255, 0, 255}, kIcon{255, 0, 0, 255};
    paint(ownAsset(kBackground), 50, 90, kBack);
    paint(ownAsset("Images/gift.png"), 600, 100, kMiddle);
    paint(ownAsset("Images/Store/notification-icon.png"), 40, 120, kIcon);
    launch();

    manager.addNewNotification(7, 60, "Gift", "Open it", "Images/gift.png");
    // Nothing may reach the host before the picture is done, which takes a step of the game.
    EXPECT_THAT(shown(), IsEmpty());
    play("wait 0.1");
    EXPECT_EQ(shown().size(), 1);

    const Image picture = Image::load(files::writablePath() + "NotoficationImage/7.png").value();
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(640, 320));
    struct Spot {
        int column, row;
        Pixel color;
    };
    // The image of 600 by 100 lies centred in 640 by 320, so it covers columns 20 to 619 and rows
    // 110 to 209. The icon of 40 by 120 covers columns 0 to 39 and rows 0 to 119, and at 39, 119,
    // where both lie, the icon is on top. The small background is stretched over all the rest.
    for (const auto [column, row, color] : {Spot{0, 0, kIcon},
                                            {39, 119, kIcon},
                                            {40, 109, kBack},
                                            {40, 110, kMiddle},
                                            {619, 209, kMiddle},
                                            {620, 209, kBack},
                                            {0, 319, kBack},
                                            {639, 0, kBack}}) {
        EXPECT_EQ(picture.at(column, row), color) << column << ", " << row;
    }
}

TEST_F(LocalNotifications, OneWhosePictureCannotBeSavedIsStillHandedOver) {
    launch();
    // A plain file with the folder's name keeps the folder from being made, so saving the picture
    // must fail.
    files::write(files::writablePath() + "NotoficationImage", "a file in the folder's place");
    manager.addNewNotification(7, 60, "Gift", "Open it", "Images/PopUp/coins.png");
    play("wait 0.1");
    EXPECT_THAT(shown(), ElementsAre(HasSubstr(R"(("Gift", "Open it", 60, 7, "NotoficationImage/7.png", "true"))")));
    EXPECT_THAT(errors.take(), HasSubstr("cannot write"));
}

TEST_F(LocalNotifications, OneWithThePlainBackgroundGoesAtOnceAndCanBeCancelled) {
    configure("deviceOsVersion", "6.0.1");
    launch();
    // The empty text is replaced by the standard one for this id. As no play() comes in between,
    // the call must be made at once, before the cancellation, with the background's own path and
    // "false" at the end.
    manager.addNewNotification(1, 60, "Hello", "", kBackground);
    manager.cancelLocalNotification(1);
    EXPECT_THAT(hostCalls("LocalNotification"),
                ElementsAre(R"(AppActivity.showLocalNotification("Hello", "Come Back And play Prosperon", 60, 1, ")" +
                                kBackground + R"(", "false"))",
                            "AppActivity.cancelLocalNotification(1)"));
}

TEST_F(LocalNotifications, AnOldSystemGetsNone) {
    configure("deviceOsVersion", "5.1.1");
    launch();
    // Uses the plain background, which would go out at once on a newer system, so no waiting is
    // needed to see that nothing comes.
    manager.addNewNotification(1, 60, "Hello", "", kBackground);
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(LocalNotifications, TextsFollowTheRangesOfIds) {
    launch();
    struct Case {
        std::vector<int> ids;
        std::string text;
    };
    // The ids stand at both ends of each range and just outside: 9999 and 21000 still get the
    // general text, while 10000 and 20999 get their own.
    for (const auto& [ids, text] :
         {Case{{9999, 21000, 49999, 52000, 684628, 700008}, "Come Back And play Prosperon"},
          {{10000, 19999}, "A new EGG is ready to hatch. Come back to find him a new home. 😃"},
          {{20000, 20999}, "Your Prosperons are hungry 😟 . Grow some food to feed them now! 🍓 🍅"},
          {{50000, 51999}, "Its time to beat the BOSS 👊. Defeat him to collect mysterious rewards. 😃"},
          {{684637}, "😍 Your free Egg is waiting for you! 😍 <br>Tap here to collect, Hurry!"}}) {
        for (const int id : ids) EXPECT_EQ(manager.textForNotification(id), text) << id;
    }
}

}  // namespace
}  // namespace test
