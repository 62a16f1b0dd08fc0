package org.hostapp.cpp;

/** Stands in for the analytics, remote-configuration and video services. Nothing leaves the machine. */
public final class FirebaseManager {
    private static final double REWARD_AMOUNT = 1;
    private static final StandInAd REWARDED = new StandInAd(FirebaseManager::reportRewarded);
    /** The game has no callbacks for these. */
    private static final StandInAd INTERSTITIAL = new StandInAd(event -> {});

    private FirebaseManager() {}

    static native void onRemoteFetchComplete(boolean succeeded);

    static native void onFireAdMobRewarded(String type, String label, double amount);

    static native void onFireAdmobRewardedVideoAdClosed(String detail);

    static native void onFireAdmobRewardedVideoAdFailedToLoad(String detail);

    static native void onFireAdmobRewardedVideoAdLoaded(String detail);

    static native void onFireAdmobRewardedVideoAdOpened();

    static native void onFireAdmobRewardedVideoAdLeftApplication(String detail);

    static native void onFireAdmobRewardedVideoStarted(String detail);

    static native void onFireAdmobRewardedVideoCompleted(String detail);

    static native void onFirebaseInAppMessagingParamsReceived(String parameters);

    static native void onFirebaseMessagingParamsReceived(String parameters);

    public static void initFireAnalytics() {
        HostLog.call("FirebaseManager.initFireAnalytics");
    }

    public static void logAnalyticEvent(String category, String action, String label, int value) {
        HostLog.call("FirebaseManager.logAnalyticEvent", category, action, label, value);
    }

    public static void initRemoteConfig() {
        HostLog.call("FirebaseManager.initRemoteConfig");
        HostClock.after(0, () -> onRemoteFetchComplete(true));
    }

    public static String getRemoteConfigValue(String key) {
        HostLog.call("FirebaseManager.getRemoteConfigValue", key);
        return Desktop.configured("remote." + key);
    }

    public static void initAdmob() {
        HostLog.call("FirebaseManager.initAdmob");
    }

    public static void loadRewardedVideoAd(String unit) {
        HostLog.call("FirebaseManager.loadRewardedVideoAd", unit);
        REWARDED.load(unit);
    }

    public static boolean isAdsAvailable() {
        HostLog.call("FirebaseManager.isAdsAvailable");
        return REWARDED.isLoaded();
    }

    public static void showRewardedAd() {
        HostLog.call("FirebaseManager.showRewardedAd");
        REWARDED.show();
    }

    public static void initInterstitialAd() {
        HostLog.call("FirebaseManager.initInterstitialAd");
    }

    public static void loadInterstitialAd(String unit) {
        HostLog.call("FirebaseManager.loadInterstitialAd", unit);
        INTERSTITIAL.load(unit);
    }

    public static boolean isInterstitialAdsAvailable() {
        HostLog.call("FirebaseManager.isInterstitialAdsAvailable");
        return INTERSTITIAL.isLoaded();
    }

    public static void showInterstitialAd() {
        HostLog.call("FirebaseManager.showInterstitialAd");
        INTERSTITIAL.show();
    }

    private static void reportRewarded(StandInAd.Event event) {
        switch (event) {
            case LOADED -> onFireAdmobRewardedVideoAdLoaded("");
            case FAILED -> onFireAdmobRewardedVideoAdFailedToLoad("no fill");
            case OPENED -> {
                onFireAdmobRewardedVideoAdOpened();
                onFireAdmobRewardedVideoStarted("");
            }
            case WATCHED -> {
                onFireAdmobRewardedVideoCompleted("");
                onFireAdMobRewarded("reward", "stand-in", REWARD_AMOUNT);
            }
            case CLOSED -> onFireAdmobRewardedVideoAdClosed("");
        }
    }
}
