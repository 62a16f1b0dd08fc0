package org.hostapp.cpp;

/** Stands in for the phone's notifications: they are logged, and none is shown. */
public final class AppActivity {
    private AppActivity() {}

    static native void onNotificationReceived(int id, String message);

    static native void onNotificationClicked(int id);

    public static void showLocalNotification(
        String title, String message, int delaySeconds, int id, String imagePath, String isSavedImage) {
        HostLog.call("AppActivity.showLocalNotification", title, message, delaySeconds, id, imagePath, isSavedImage);
    }

    public static void cancelLocalNotification(int id) {
        HostLog.call("AppActivity.cancelLocalNotification", id);
    }

    public static void notificationCheck() {
        HostLog.call("AppActivity.notificationCheck");
    }
}
