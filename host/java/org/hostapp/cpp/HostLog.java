package org.hostapp.cpp;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.StringJoiner;

/** {@code host.log}: one line for each call received, such as {@code FeedbackHelper.generateFeedback(2)}. */
final class HostLog {
    /** A full log replaces the one before it as {@code host.log.1}. */
    private static final long LARGEST_SIZE = 512 * 1024;

    private static File file;
    private static boolean hasFailed;

    private HostLog() {}

    static void open(String path) {
        file = new File(path);
    }

    static void call(String method, Object... arguments) {
        StringJoiner line = new StringJoiner(", ", method + "(", ")\n");
        for (Object argument : arguments) {
            line.add(argument instanceof String text ? quoted(text) : String.valueOf(argument));
        }
        append(line.toString().getBytes(StandardCharsets.UTF_8));
    }

    private static String quoted(String text) {
        return '"' + text.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n").replace("\r", "\\r") + '"';
    }

    private static void append(byte[] line) {
        boolean isFull = file.length() + line.length > LARGEST_SIZE;
        if (isFull) {
            file.renameTo(new File(file + ".1"));
        }
        try (FileOutputStream stream = new FileOutputStream(file, !isFull)) {
            stream.write(line);
        } catch (IOException failure) {
            if (!hasFailed) {
                System.err.println("error: cannot write " + file + ": " + failure.getMessage());
            }
            hasFailed = true;
        }
    }
}
