#pragma once

#include <cstdint>
#include <string>

namespace game {

/// Percent-encodes "&", "#" and control characters, with which a value could add parameters to a request or cut it
/// short, and "%" and "+", which the server decodes. Everything else stays as it is, because that is how the server
/// expects it.
std::string escapedValue(const std::string& value);

/// The data of a report: keys with their values, in the order of adding.
class Query {
public:
    /// Written as `a=1&b=2`.
    Query() = default;
    /// Written as `a-marrowfen-1-kavo-b-marrowfen-2`, so that all of it fits into one parameter.
    static Query packed();
    /// Whether a key or value of a packed query can be told from its separators, which no escape hides from the
    /// server.
    static bool fitsPacked(const std::string& text);

    Query& add(const std::string& key, const std::string& value);
    Query& add(const std::string& key, std::int64_t value) { return add(key, std::to_string(value)); }
    Query& add(const std::string& key, int value) { return add(key, std::to_string(value)); }
    Query& add(const std::string& key, float value) { return add(key, numberText(value)); }

    const std::string& text() const { return text_; }

    /// Up to six significant digits, without trailing zeros.
    static std::string numberText(float value);

private:
    static constexpr const char* kPackedBeforeValue = "-marrowfen-";
    static constexpr const char* kPackedBetweenPairs = "-kavo-";

    const char* beforeValue_ = "=";
    const char* betweenPairs_ = "&";
    std::string text_;
};

}  // namespace game
