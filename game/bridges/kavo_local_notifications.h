#pragma once

#include <string>

#include "app/service.h"

namespace game {

/// The bridge to the phone's notifications. Once handed over, a notification is the host's, and is known by its id.
class KAVOLocalNotifications : public Service<KAVOLocalNotifications> {
public:
    /// Where composed pictures lie in the writable folder. Any other image path names an asset.
    static inline const std::string kPictureFolder = "NotoficationImage";

    /// Does nothing on a system older than version 6.
    void showLocalNotification(const std::string& title, const std::string& message, int delaySeconds, int id,
                               const std::string& imagePath);
    void cancelLocalNotification(int id);
};

}  // namespace game
