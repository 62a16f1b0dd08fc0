package org.hostapp.cpp;

/** Stands in for the phone and its app store: answers come from the configuration, and nothing is launched. */
public final class ApplicationManager {
    private ApplicationManager() {}

    public static String getApplicationPackageName() {
        HostLog.call("ApplicationManager.getApplicationPackageName");
        return Desktop.configured("packageName");
    }

    public static String getDeviceUDID() {
        HostLog.call("ApplicationManager.getDeviceUDID");
        return Desktop.configured("deviceUuid");
    }

    public static String getDeviceOSVersion() {
        HostLog.call("ApplicationManager.getDeviceOSVersion");
        return Desktop.configured("deviceOsVersion");
    }

    public static String getDeviceName() {
        HostLog.call("ApplicationManager.getDeviceName");
        return Desktop.configured("deviceName");
    }

    public static void setUserIdentifier(String identifier) {
        HostLog.call("ApplicationManager.setUserIdentifier", identifier);
    }

    public static void setUserEmail(String email) {
        HostLog.call("ApplicationManager.setUserEmail", email);
    }

    public static void setUserName(String name) {
        HostLog.call("ApplicationManager.setUserName", name);
    }

    public static void setString(String key, String value) {
        HostLog.call("ApplicationManager.setString", key, value);
    }

    public static boolean isGameInstalledWithPackageName(String packageName) {
        HostLog.call("ApplicationManager.isGameInstalledWithPackageName", packageName);
        return Desktop.isListed("installedPackages", packageName);
    }

    public static void startInstalledGameWithPackageName(String packageName) {
        HostLog.call("ApplicationManager.startInstalledGameWithPackageName", packageName);
    }

    public static void startGameFromPlayStoreWithPackageName(String packageName, String referrer) {
        HostLog.call("ApplicationManager.startGameFromPlayStoreWithPackageName", packageName, referrer);
    }

    public static boolean isConnectedToInternet() {
        HostLog.call("ApplicationManager.isConnectedToInternet");
        return Desktop.configured("online").equals("true");
    }
}
