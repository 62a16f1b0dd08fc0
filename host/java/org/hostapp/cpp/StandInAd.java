package org.hostapp.cpp;

/** One channel of an ad network, without the network: it loads after a moment and shows a labelled stand-in. */
final class StandInAd {
    enum Event { LOADED, FAILED, OPENED, WATCHED, CLOSED }

    /** Hears the channel's events, on the callback thread. */
    interface Listener {
        void on(Event event);
    }

    private static final double LOAD_SECONDS = 0.5;
    private static final double VIDEO_SECONDS = 3;

    /** The window has room for one video. */
    private static Showing showing;

    private record Showing(StandInAd ad, double end) {}

    private final Listener listener;
    private boolean isLoaded;

    StandInAd(Listener listener) {
        this.listener = listener;
    }

    /** Fails while the host is set to be offline, and for the units listed under "failingAdUnits". */
    void load(String unit) {
        String code = unit.substring(unit.lastIndexOf('/') + 1);
        boolean fails = !Desktop.configured("online").equals("true") || Desktop.isListed("failingAdUnits", unit)
            || Desktop.isListed("failingAdUnits", code);
        HostClock.after(LOAD_SECONDS, () -> {
            isLoaded = !fails;
            listener.on(fails ? Event.FAILED : Event.LOADED);
        });
    }

    boolean isLoaded() {
        return isLoaded;
    }

    void show() {
        if (!isLoaded || showing != null) {
            return;
        }
        isLoaded = false;
        Showing started = new Showing(this, HostClock.now() + VIDEO_SECONDS);
        showing = started;
        HostClock.after(0, () -> listener.on(Event.OPENED));
        HostClock.after(VIDEO_SECONDS, () -> {
            if (showing == started) {
                showing = null;
                listener.on(Event.WATCHED);
                listener.on(Event.CLOSED);
            }
        });
    }

    static double secondsLeft() {
        return showing == null ? 0 : showing.end() - HostClock.now();
    }

    static void closeEarly() {
        if (showing != null) {
            Listener listener = showing.ad().listener;
            showing = null;
            HostClock.after(0, () -> listener.on(Event.CLOSED));
        }
    }
}
