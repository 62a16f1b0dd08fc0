/*
 * Writes debug text and failures to their streams, flushing after each piece. `print` and `line`
 * share `lineIsOpen`, while the error functions pass their text through `oneLine`.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <set>

namespace engine::log {
namespace {

// True after output that did not end in a line break. Only `print` sets it; standard error has no
// part in it.
bool lineIsOpen = false;

void write(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

/// With its control bytes escaped as `quoted` escapes them, so that a name from outside, such as a folder's, can
/// neither end the line nor reach a terminal as a control sequence.
std::string oneLine(std::string_view text) {
    std::string line;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable, whereas `quoted`
        // escapes them.
        if (byte >= ' ' && byte != 0x7F) {
            line += character;
        } else {
            const std::string escaped = quoted({&character, 1});
            // Strips the quotes that `quoted` adds: for byte 0x1B it returns six characters, of
            // which the four of `\x1B` remain.
            line += escaped.substr(1, escaped.size() - 2);
        }
    }
    return line;
}

}  // namespace

void print(std::string_view text) {
    if (text.empty()) return;
    write(stdout, text);
    lineIsOpen = text.back() != '\n';
}

void line(std::string_view text) {
    // `print("a")` and then `line("b")` give "a", a break, "b" and a break.
    print((lineIsOpen ? "\n" : "") + std::string(text) + '\n');
}

void error(std::string_view text) {
    write(stderr, "error: " + oneLine(text) + '\n');
}

std::string quoted(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string line = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '\n') {
            line += "\\n";
        } else if (byte == '"' || byte == '\\') {
            line += {'\\', character};
        } else if (byte >= ' ' && byte <= '~') {
            line += character;
        } else {
            line += {'\\', 'x', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return line + '"';
}

void assetError(const std::string& path, std::string_view reason) {
    static std::set<std::string> reported;
    // The path alone is the key, so a second failure of the same file is dropped even if its
    // reason differs.
    if (reported.insert(path).second) write(stderr, "asset error: " + oneLine(path) + ": " + oneLine(reason) + '\n');
}

}  // namespace engine::log
