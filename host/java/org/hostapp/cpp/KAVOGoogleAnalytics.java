package org.hostapp.cpp;

/** Stands in for the second analytics service: events are logged, and sent nowhere. */
public final class KAVOGoogleAnalytics {
    private KAVOGoogleAnalytics() {}

    public static void initGoogleAnalytics() {
        HostLog.call("KAVOGoogleAnalytics.initGoogleAnalytics");
    }

    public static void sendGoogleAnalyticsEvent(String category, String action, String label, int value) {
        HostLog.call("KAVOGoogleAnalytics.sendGoogleAnalyticsEvent", category, action, label, value);
    }
}
