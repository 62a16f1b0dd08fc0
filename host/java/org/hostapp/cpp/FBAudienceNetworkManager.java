package org.hostapp.cpp;

/** Stands in for the audience network's rewarded and interstitial ads. Nothing leaves the machine. */
public final class FBAudienceNetworkManager {
    private static final double REWARD_AMOUNT = 1;
    private static final StandInAd REWARDED = new StandInAd(FBAudienceNetworkManager::reportRewarded);
    private static final StandInAd INTERSTITIAL = new StandInAd(FBAudienceNetworkManager::reportInterstitial);

    private static String interstitialPlacement = "";

    private FBAudienceNetworkManager() {}

    static native void onInterstitialDisplayed();

    static native void onInterstitialDismissed();

    static native void onError();

    static native void onAdLoaded();

    static native void onAdClicked();

    static native void onLoggingImpression();

    static native void onRewardedError(String placement, String message);

    static native void onRewardedAdLoaded(String placement);

    static native void onRewardedAdClicked(String placement);

    static native void onRewardedLoggingImpression(String placement);

    static native void onRewardedVideoCompleted(String type, double amount);

    static native void onRewardedVideoClosed(String placement);

    public static void initRewardedAd() {
        HostLog.call("FBAudienceNetworkManager.initRewardedAd");
    }

    public static void loadRewardedAd(String placement) {
        HostLog.call("FBAudienceNetworkManager.loadRewardedAd", placement);
        REWARDED.load(placement);
    }

    public static boolean isRewardedAdLoaded() {
        HostLog.call("FBAudienceNetworkManager.isRewardedAdLoaded");
        return REWARDED.isLoaded();
    }

    public static void showRewardedAd() {
        HostLog.call("FBAudienceNetworkManager.showRewardedAd");
        REWARDED.show();
    }

    /** Also loads the first ad of the placement. */
    public static void initInterstitialAd(String placement) {
        HostLog.call("FBAudienceNetworkManager.initInterstitialAd", placement);
        interstitialPlacement = placement;
        INTERSTITIAL.load(placement);
    }

    public static void loadInterstitialAd() {
        HostLog.call("FBAudienceNetworkManager.loadInterstitialAd");
        INTERSTITIAL.load(interstitialPlacement);
    }

    public static boolean isInterstitialAdLoaded() {
        HostLog.call("FBAudienceNetworkManager.isInterstitialAdLoaded");
        return INTERSTITIAL.isLoaded();
    }

    public static void showInterstitialAd() {
        HostLog.call("FBAudienceNetworkManager.showInterstitialAd");
        INTERSTITIAL.show();
    }

    private static void reportRewarded(StandInAd.Event event) {
        switch (event) {
            case LOADED -> onRewardedAdLoaded("");
            case FAILED -> onRewardedError("", "no fill");
            case OPENED -> onRewardedLoggingImpression("");
            case WATCHED -> onRewardedVideoCompleted("reward", REWARD_AMOUNT);
            case CLOSED -> onRewardedVideoClosed("");
        }
    }

    private static void reportInterstitial(StandInAd.Event event) {
        switch (event) {
            case LOADED -> onAdLoaded();
            case FAILED -> onError();
            case OPENED -> onInterstitialDisplayed();
            case WATCHED -> onLoggingImpression();
            case CLOSED -> onInterstitialDismissed();
        }
    }
}
