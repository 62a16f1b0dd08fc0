package org.hostapp.cpp;

/** Stands in for the attribution service: events are logged, and sent nowhere. */
public final class TenjinManager {
    private TenjinManager() {}

    /** The key is a secret and stays out of the log. */
    public static void initTenjin(String apiKey) {
        HostLog.call("TenjinManager.initTenjin");
    }

    public static void logAnalyticEvent(String name, String detail, int value) {
        HostLog.call("TenjinManager.logAnalyticEvent", name, detail, value);
    }
}
