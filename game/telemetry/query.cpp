#include "telemetry/query.h"

#include <sstream>
#include <string_view>

namespace game {

std::string escapedValue(const std::string& value) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr unsigned char kDelete = 0x7F;

    std::string escaped;
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '&' || byte == '#' || byte < ' ' || byte == kDelete) {
            escaped += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        } else {
            escaped += character;
        }
    }
    return escaped;
}

Query Query::packed() {
    Query query;
    query.beforeValue_ = "-marrowfen-";
    query.betweenPairs_ = "-kavo-";
    return query;
}

Query& Query::add(const std::string& key, const std::string& value) {
    if (!text_.empty()) text_ += betweenPairs_;
    text_ += escapedValue(key) + beforeValue_ + escapedValue(value);
    return *this;
}

std::string Query::numberText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace game
