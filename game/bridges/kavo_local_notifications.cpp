/*
 * Hands notifications to the host's activity, after dropping those for an old system and working
 * out from the image path where the picture lies.
 */
#include "bridges/kavo_local_notifications.h"

#include "bridges/host_class.h"
#include "bridges/kavo_application_wrapper.h"
#include "engine/base/numbers.h"

namespace game {
namespace {

constexpr float kOldestSupportedOs = 6;

}  // namespace

void KAVOLocalNotifications::showLocalNotification(const std::string& title, const std::string& message,
                                                   int delaySeconds, int id, const std::string& imagePath) {
    const std::string osVersion = KAVOApplicationWrapper::sharedManager()->getDeviceOSVersion();
    // An unreadable version counts as 0 and drops the notification. Comparing as numbers lets 10
    // pass, which as text would sort before 6.
    if (engine::leadingDecimal(osVersion).value_or(0) < kOldestSupportedOs) return;

    // NotoficationImage/7.png gives "true"; a path without a slash is compared whole.
    const std::string isComposed = imagePath.substr(0, imagePath.find('/')) == kPictureFolder ? "true" : "false";
    kAppActivity.call("showLocalNotification", title, message, delaySeconds, id, imagePath, isComposed);
}

void KAVOLocalNotifications::cancelLocalNotification(int id) {
    kAppActivity.call("cancelLocalNotification", id);
}

}  // namespace game
