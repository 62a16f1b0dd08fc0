/*
 * Tests values one at a time and keeps the first fault, so that a caller can run its checks in a
 * row and ask once.
 */
#include "data/value_check.h"

#include "engine/base/log.h"

namespace game {

void ValueCheck::amount(const char* column, const std::string& value) {
    const bool isDigits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
    // "0" passes, while "", "-7" and "007" do not.
    if (!isDigits || (value.size() > 1 && value.front() == '0'))
        note(column, engine::log::quoted(value), "is not a plain number");
}

void ValueCheck::atLeast(const char* column, int value, int lowest) {
    if (value < lowest) note(column, std::to_string(value), "is below " + std::to_string(lowest));
}

void ValueCheck::note(const char* column, const std::string& value, const std::string& fault) {
    if (!flaw_) flaw_ = std::string(column) + ' ' + value + ' ' + fault;
}

}  // namespace game
