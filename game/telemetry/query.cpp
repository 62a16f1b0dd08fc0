/*
 * Builds the text of a report pair by pair, escaping keys and values but not the separators
 * between them, which are all that sets a packed query apart.
 */
#include "telemetry/query.h"

#include <sstream>
#include <string_view>

namespace game {

std::string escapedValue(const std::string& value) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr unsigned char kDelete = 0x7F;

    std::string escaped;
    for (const char character : value) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and pass for
        // control characters.
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '&' || byte == '#' || byte == '%' || byte == '+' || byte < ' ' || byte == kDelete) {
            // `&` is 38, so 38 / 16 and 38 % 16 give `%26`.
            escaped += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        } else {
            escaped += character;
        }
    }
    return escaped;
}

Query Query::packed() {
    Query query;
    query.beforeValue_ = kPackedBeforeValue;
    query.betweenPairs_ = kPackedBetweenPairs;
    return query;
}

bool Query::fitsPacked(const std::string& text) {
    // Beside a separator, a text that begins or ends with part of one would also be misread.
    const std::string between = '-' + text + '-';
    // `kavo` alone is refused, as it becomes `-kavo-`.
    return between.find(kPackedBeforeValue) == std::string::npos &&
           between.find(kPackedBetweenPairs) == std::string::npos;
}

Query& Query::add(const std::string& key, const std::string& value) {
    if (!text_.empty()) text_ += betweenPairs_;
    text_ += escapedValue(key) + beforeValue_ + escapedValue(value);
    return *this;
}

std::string Query::numberText(float value) {
    // A stream writes 1.5 where std::to_string would give 1.500000.
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace game
