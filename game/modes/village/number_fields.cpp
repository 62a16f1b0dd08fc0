/*
 * Splits a text once, on construction, and then reads its pieces by index as numbers. `integer`
 * and `decimal` differ only in the parser they hand to `read`, which decides on fallbacks and
 * reports.
 */
#include "modes/village/number_fields.h"

#include "app/game_application.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace game {

NumberFields::NumberFields(std::string source, std::string text, const std::string& separator)
    : source_(std::move(source)),
      text_(std::move(text)),
      fields_(GameApplication::componentsSeparatedByWord(text_, separator)) {}

template <class Number>
Number NumberFields::read(std::size_t index, Number fallback, std::optional<Number> (*parse)(std::string_view)) const {
    // A field past the end is an ordinary omission and is not reported, unlike one that is there
    // but does not parse.
    if (index >= fields_.size()) return fallback;
    const std::optional<Number> number = parse(fields_[index]);
    if (!number) report("malformed number");
    return number.value_or(fallback);
}

int NumberFields::integer(std::size_t index, int fallback) const {
    return read(index, fallback, engine::leadingInteger);
}

float NumberFields::decimal(std::size_t index, float fallback) const {
    return read(index, fallback, engine::leadingDecimal);
}

void NumberFields::report(const std::string& reason) const {
    engine::log::assetError(source_ + " \"" + text_ + '"', reason);
}

}  // namespace game
