package org.hostapp.cpp;

import java.io.File;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.StandardOpenOption;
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

    /**
     * In double quotes, with line breaks, quotes, backslashes and every byte beyond printable ASCII escaped, as the game
     * escapes a server's answer: a text from a catalogue can neither end its line nor reach a terminal as a control
     * sequence.
     */
    private static String quoted(String text) {
        StringBuilder line = new StringBuilder("\"");
        for (byte character : text.getBytes(StandardCharsets.UTF_8)) {
            int value = character & 0xFF;
            if (value == '\n') {
                line.append("\\n");
            } else if (value == '"' || value == '\\') {
                line.append('\\').append((char) value);
            } else if (value >= ' ' && value <= '~') {
                line.append((char) value);
            } else {
                line.append(String.format("\\x%02X", value));
            }
        }
        return line.append('"').toString();
    }

    private static void append(byte[] line) {
        if (file.length() + line.length > LARGEST_SIZE && !file.renameTo(new File(file + ".1"))) {
            file.delete();
        }
        // Never through a link: one planted under the name would carry the log out of the folder.
        try (OutputStream stream = Files.newOutputStream(file.toPath(), StandardOpenOption.CREATE,
                StandardOpenOption.APPEND, LinkOption.NOFOLLOW_LINKS)) {
            stream.write(line);
        } catch (IOException failure) {
            if (!hasFailed) {
                System.err.println("error: cannot write " + file + ": " + failure.getMessage());
            }
            hasFailed = true;
        }
    }
}
