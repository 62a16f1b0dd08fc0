package org.hostapp.cpp;

/** Stands in for the phone's vibration motor. */
public final class FeedbackHelper {
    private FeedbackHelper() {}

    public static void generateFeedback(int type) {
        HostLog.call("FeedbackHelper.generateFeedback", type);
    }
}
