#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// A text of a figure's data that lists numbers, read by position. A field that is missing gives its fallback; so
/// does one that holds no number, and the text is then reported as an asset error, once.
class NumberFields {
public:
    /// `source` names the table or file that the text comes from.
    NumberFields(std::string source, std::string text, const std::string& separator);

    std::size_t size() const { return fields_.size(); }
    int integer(std::size_t index, int fallback = 0) const;
    float decimal(std::size_t index, float fallback = 0) const;

    void report(const std::string& reason) const;

private:
    template <class Number>
    Number read(std::size_t index, Number fallback, std::optional<Number> (*parse)(std::string_view)) const;

    std::string source_;
    std::string text_;
    std::vector<std::string> fields_;
};

}  // namespace game
