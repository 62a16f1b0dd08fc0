#pragma once

#include <string>

#include "app/service.h"

namespace game {

/// Schedules the notifications that invite the player back, each with its text and its picture.
/// It draws, so it must be called on the engine thread.
class LocalNotificationManager : public Service<LocalNotificationManager> {
public:
    /// Schedules reminders for Friday 18:00 and Saturday 10:00 of this week, local time. A moment that has passed goes
    /// to the host with its delay of zero or less.
    static void setFridaySatDayNotification();

    /// An empty message, or the word "message", stands for the text of the id.
    void addNewNotification(int id, int delaySeconds, const std::string& title, const std::string& message,
                            const std::string& imagePath);
    /// Composes the notification's picture around the image. On the next frame it is saved, and the notification is
    /// handed over even if that fails.
    void saveImage(const std::string& title, const std::string& message, int delaySeconds, int id,
                   const std::string& imagePath);
    std::string textForNotification(int id) const;
    void cancelLocalNotification(int id);

    /// Opening the game is all that a click does.
    void onNotificationClicked(int /*id*/) {}
};

}  // namespace game
