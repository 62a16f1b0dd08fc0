package org.hostapp.cpp;

import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;

/** What the launcher talks to: it hands over the configuration, starts the stand-ins and moves their clock. */
final class Desktop {
    private static final Map<String, String> CONFIGURATION = new HashMap<>();

    private Desktop() {}

    /** The game's settings store. Engine thread only; a missing key reads as the empty text. */
    private static native String readSetting(String key);

    private static native void writeSetting(String key, String value);

    /** Adds a line to {@code host.log} in the writable folder. */
    static native void appendToLog(String line);

    static void configure(String key, String value) {
        CONFIGURATION.put(key, value);
    }

    static String configured(String key) {
        return CONFIGURATION.getOrDefault(key, "");
    }

    /** Whether the comma-separated list under {@code key} holds {@code item}, or "*" for everything. */
    static boolean isListed(String key, String item) {
        var items = Arrays.asList(configured(key).split("\\s*,\\s*"));
        return items.contains("*") || (!item.isEmpty() && items.contains(item));
    }

    static void start(String secondsSince1970) {
        // The game's native callbacks live here, and a Java machine does not look for them in the executable.
        System.loadLibrary("prosperon");

        for (String key : new String[] {"deviceUuid", "deviceName", "deviceOsVersion", "profileName"}) {
            writeSetting(key, configured(key));
        }
        if (readSetting("firstTimePlayTimeStamp").isEmpty()) {
            writeSetting("firstTimePlayTimeStamp", secondsSince1970);
        }
        writeSetting("sessionStartTimeStamp", secondsSince1970);
        writeSetting("numberOfSessionPlayed", Long.toString(playCount() + 1L));
    }

    static void advance(double seconds) throws InterruptedException {
        HostClock.advance(seconds);
    }

    /** 0 when no video is showing. */
    static double videoSecondsLeft() {
        return StandInAd.secondsLeft();
    }

    static void closeVideo() {
        StandInAd.closeEarly();
    }

    private static int playCount() {
        try {
            return Integer.parseInt(readSetting("numberOfSessionPlayed"));
        } catch (NumberFormatException missingOrDamaged) {
            return 0;
        }
    }
}
