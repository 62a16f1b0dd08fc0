/*
 * Turns an id, a delay and an image into a scheduled notification: it picks the text, translates
 * the title, draws a picture if one is needed and hands the result to KAVOLocalNotifications. The
 * plain background image goes over at once; any other image goes through saveImage, whose callback
 * does the handing over later.
 */
#include "bridges/local_notification_manager.h"

#include <ctime>

#include "app/asset_paths.h"
#include "app/game_application.h"
#include "app/layout.h"
#include "app/localization_manager.h"
#include "bridges/kavo_local_notifications.h"
#include "bridges/notification_texts.h"
#include "engine/render/snapshot.h"
#include "engine/storage/files.h"

namespace game {
namespace {

constexpr const char* kTextOfId = "message";
constexpr Size kPictureSize{640, 320};
const std::string kBackgroundImage = folder::kStore + "IntroScene-bg.png";

/// Since Sunday 00:00. Daylight saving is not taken into account.
constexpr int secondsIntoWeek(int weekday, int hour, int minute = 0, int second = 0) {
    // Weekdays count from Sunday as 0, like tm_wday. Friday 18:00 is (5 * 24 + 18) * 3600 =
    // 496800.
    return ((weekday * 24 + hour) * 60 + minute) * 60 + second;
}

struct WeeklyReminder {
    int id;
    int moment;
};

constexpr int kFriday = 5;
constexpr int kSaturday = 6;
constexpr WeeklyReminder kWeeklyReminders[]{{kFridayReminderId, secondsIntoWeek(kFriday, 18)},
                                            {kSaturdayReminderId, secondsIntoWeek(kSaturday, 10)}};

// Local time, because the reminders' moments are local too; only then is their difference a delay.
int presentMomentOfWeek() {
    const std::time_t now = GameApplication::getTime();
    std::tm local{};
    localtime_r(&now, &local);
    return secondsIntoWeek(local.tm_wday, local.tm_hour, local.tm_min, local.tm_sec);
}

// Puts the background, the image and the icon into a node of 640 by 320. Y grows upwards, so the
// icon, anchored by its top left corner at (0, 320), sits in the top left corner of the picture.
Ref<Node> composePicture(const std::string& imagePath) {
    constexpr Vec2 kTopLeftAnchor{0, 1};
    Ref<Node> picture = Node::create();
    stretchTo(*picture->addChildAt(kPictureSize.centre(), Sprite::create(kBackgroundImage)), kPictureSize);
    picture->addChildAt(kPictureSize.centre(), Sprite::create(imagePath));
    picture->addChildAt({0, kPictureSize.height},
                        anchored(kTopLeftAnchor, Sprite::create(folder::kStore + "notification-icon.png")));
    return picture;
}

}  // namespace

void LocalNotificationManager::setFridaySatDayNotification() {
    const int now = presentMomentOfWeek();
    for (const auto [id, moment] : kWeeklyReminders) {
        // On Thursday at 12:00 now is 388800, so Friday's delay is 496800 - 388800 = 108000
        // seconds, or 30 hours.
        sharedManager()->addNewNotification(id, moment - now, "Get It Now!", kTextOfId,
                                            "Replace/Store/IntroScene-bg.png");
    }
}

void LocalNotificationManager::addNewNotification(int id, int delaySeconds, const std::string& title,
                                                  const std::string& message, const std::string& imagePath) {
    // Only the text of the id is translated and given the application's name; any other message is
    // used as it stands.
    const std::string text = message.empty() || message == kTextOfId ? textForNotification(id) : message;
    // The title is translated on the way in, because saveImage passes it on unchanged.
    if (imagePath != kBackgroundImage) return saveImage(localized(title), text, delaySeconds, id, imagePath);
    KAVOLocalNotifications::sharedManager()->showLocalNotification(localized(title), text, delaySeconds, id, imagePath);
}

void LocalNotificationManager::saveImage(const std::string& title, const std::string& message, int delaySeconds, int id,
                                         const std::string& imagePath) {
    files::createFolder(files::writablePath() + KAVOLocalNotifications::kPictureFolder);
    // One file for each id, so a new picture for the same id takes the old one's name. By the
    // leading folder name showLocalNotification recognises a composed picture.
    const std::string fileName = KAVOLocalNotifications::kPictureFolder + '/' + std::to_string(id) + ".png";
    // The callback holds copies, since the strings passed by reference may be gone when it runs.
    saveSnapshot(composePicture(imagePath), kPictureSize, fileName, [=](bool /*saved*/) {
        KAVOLocalNotifications::sharedManager()->showLocalNotification(title, message, delaySeconds, id, fileName);
    });
}

std::string LocalNotificationManager::textForNotification(int id) const {
    std::string text = notificationText(id);
    // Works on the text after translation and inside longer words: Vaskels becomes the
    // application's name followed by an s.
    for (const char* creatureWord : {"vaskel", "Vaskel"}) {
        GameApplication::find_and_replace(text, creatureWord, application().applicationName);
    }
    return text;
}

void LocalNotificationManager::cancelLocalNotification(int id) {
    KAVOLocalNotifications::sharedManager()->cancelLocalNotification(id);
}

}  // namespace game
