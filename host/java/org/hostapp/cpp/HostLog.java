package org.hostapp.cpp;

import java.nio.charset.StandardCharsets;
import java.util.StringJoiner;

/**
 * The lines of {@code host.log}: one for each call received, such as {@code FeedbackHelper.generateFeedback(2)}. The
 * game's side writes them, and keeps the log within its size.
 */
final class HostLog {
    private HostLog() {}

    static void call(String method, Object... arguments) {
        StringJoiner line = new StringJoiner(", ", method + "(", ")\n");
        for (Object argument : arguments) {
            line.add(argument instanceof String text ? quoted(text) : String.valueOf(argument));
        }
        Desktop.appendToLog(line.toString());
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
}
