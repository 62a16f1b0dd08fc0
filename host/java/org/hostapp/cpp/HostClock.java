package org.hostapp.cpp;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * The host's timers and its callback thread. Time passes only when the launcher says so, and the launcher waits for
 * what falls due, so a script always plays the same and the host's state never has two threads in it.
 */
final class HostClock {
    private record Timer(double due, Runnable task) {}

    private static final double TOLERANCE = 1e-5;
    private static final ExecutorService CALLBACK_THREAD = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "host callbacks");
        // Waiting for more work must not keep the program from ending.
        thread.setDaemon(true);
        return thread;
    });
    private static final List<Timer> TIMERS = new ArrayList<>();
    private static double now;

    private HostClock() {}

    static double now() {
        return now;
    }

    /** Timers that are due at the same time run in the order in which they were set. */
    static void after(double seconds, Runnable task) {
        int place = TIMERS.size();
        while (place > 0 && TIMERS.get(place - 1).due() > now + seconds) {
            place--;
        }
        TIMERS.add(place, new Timer(now + seconds, task));
    }

    static void advance(double seconds) throws InterruptedException {
        now += seconds;
        while (!TIMERS.isEmpty() && TIMERS.get(0).due() <= now + TOLERANCE) {
            try {
                CALLBACK_THREAD.submit(TIMERS.remove(0).task()).get();
            } catch (ExecutionException failure) {
                System.err.println("error: a host callback failed: " + failure.getCause());
            }
        }
    }
}
