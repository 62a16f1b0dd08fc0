// The text utilities of GameApplication. Letter case applies to ASCII letters only, whatever the locale.

#include "app/game_application.h"

namespace game {
namespace {

// Bytes outside a to z come back unchanged, so the bytes of a multi-byte character survive. The
// sum is computed as an int, hence the cast back.
char toUpper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char toLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

std::string GameApplication::replaceAll(std::string text, const std::string& search, const std::string& replacement) {
    find_and_replace(text, search, replacement);
    return text;
}

void GameApplication::find_and_replace(std::string& text, const std::string& search, const std::string& replacement) {
    // An empty search text is found at every position, so the loop below would never end.
    if (search.empty()) return;
    // Stepping over the replacement keeps inserted text from being searched again: "a" to "aa"
    // turns "aa" into "aaaa" and stops.
    for (std::size_t at = 0; (at = text.find(search, at)) != std::string::npos; at += replacement.size()) {
        text.replace(at, search.size(), replacement);
    }
}

std::string GameApplication::capitalizeWord(std::string text) {
    for (char& letter : text) letter = toUpper(letter);
    return text;
}

// Lowers the whole text first, so "hELLO wORLD" becomes "Hello world".
std::string GameApplication::capitalize(std::string text) {
    text = toLowerString(std::move(text));
    if (!text.empty()) text.front() = toUpper(text.front());
    return text;
}

std::string GameApplication::toLowerString(std::string text) {
    for (char& letter : text) letter = toLower(letter);
    return text;
}

std::vector<std::string> GameApplication::componentsSeparatedByString(const std::string& text,
                                                                      const std::string& separators) {
    std::vector<std::string> pieces;
    // Each character of separators cuts by itself, and a separator at the end adds no empty piece:
    // "a,,b;" cut at ",;" gives "a", "" and "b".
    for (std::size_t start = 0; start < text.size(); start += pieces.back().size() + 1) {
        pieces.push_back(text.substr(start, text.find_first_of(separators, start) - start));
    }
    return pieces;
}

std::vector<std::string> GameApplication::componentsSeparatedByWord(const std::string& text,
                                                                    const std::string& separator) {
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    // Here the separator counts as a whole, and <= keeps the empty piece after a final one:
    // "a--b--" cut at "--" gives "a", "b" and "".
    for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + separator.size()) {
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return pieces;
}

}  // namespace game
