/*
 * Gathers counts and lists as text under keys, and writes them to a setting after each event so
 * that they outlast the run. A report takes a mark from reportLeaves and later hands it to
 * reportAnswered. Delivery clears what was reported, and events recorded since the mark are
 * applied again, so they are left for the next report.
 */
#include "telemetry/currency_account.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/game_application.h"
#include "app/setting_keys.h"
#include "engine/base/numbers.h"
#include "engine/storage/settings.h"

namespace game {
namespace {

namespace settings = engine::settings;

constexpr char kAfterKey = '$';
constexpr char kAfterEntry = '#';

/// Stops at the ends of the range.
int boundedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

void CurrencyAccount::record(const Event& event) {
    event(*this);
    save();
    // The number is taken before recorded_ grows, so the first event after a mark of 3 has number
    // 3. Events are kept only while a report may need them replayed.
    if (reportsOnTheirWay_ > 0) recordedMeanwhile_.emplace_back(recorded_, event);
    ++recorded_;
}

std::size_t CurrencyAccount::reportLeaves() {
    ++reportsOnTheirWay_;
    return recorded_;
}

void CurrencyAccount::reportAnswered(std::size_t mark, bool isDelivered) {
    --reportsOnTheirWay_;
    // An answer with an older mark than one already delivered changes nothing. A failed report
    // also leaves the entries as they are.
    if (isDelivered && mark >= deliveredUpTo_) {
        deliveredUpTo_ = mark;
        reset();
        for (const auto& [number, event] : recordedMeanwhile_) {
            // With a mark of 3 and five events recorded, numbers 3 and 4 are applied again, while
            // 0 to 2 went with the report.
            if (number >= mark) event(*this);
        }
        if (recorded_ > mark) save();
    }
    // Another report still on its way may need these events, so they stay until the last answer.
    if (reportsOnTheirWay_ == 0) recordedMeanwhile_.clear();
}

void CurrencyAccount::addToTotal(const std::string& category, int amount) {
    // Every category other than the earning one counts as spending.
    int& total = category == names_.earnCategory ? earnTotal_ : spendTotal_;
    total = boundedSum(total, amount);
}

// Writes the totals as they stand, so an amount has to go through addToTotal first to be included.
void CurrencyAccount::count(const std::string& key, int amount) {
    set(names_.spendTotal, std::to_string(spendTotal_));
    set(names_.earnTotal, std::to_string(earnTotal_));

    std::string& entry = entries_[key];
    // A new entry is empty and counts from 0, as does one that holds anything but digits.
    const int previous = hasOnlyDigit(entry) ? engine::leadingInteger(entry).value_or(0) : 0;
    entry = std::to_string(boundedSum(previous, amount));
    noteFacts();
}

void CurrencyAccount::noteFacts() {
    for (const char* key : {"totalInAppPurchaseCount", setting::kPlayCount}) {
        set(key, std::to_string(settings::integer(key)));
    }
    // The server expects these, and this game has no value for them.
    for (const char* key : {"userLatestBucks", names_.latestAmount, "userLevel"}) set(key, "0");
    set("currentAppVersion", std::to_string(application().applicationVersion));
}

void CurrencyAccount::append(const std::string& key, const std::string& item) {
    const auto [entry, isNew] = entries_.try_emplace(key, item);
    // Adding "a" and then "b" under one key gives "a,b".
    if (!isNew) entry->second += ',' + item;
}

void CurrencyAccount::load() {
    // merge keeps entries that are already present, so a stored value does not replace one set
    // before loading.
    entries_.merge(parse(settings::text(names_.settingKey)));
}

void CurrencyAccount::save() const {
    std::string text;
    // Two entries become "a$1#b$2#", the form that parse reads back.
    for (const auto& [key, value] : entries_) text += key + kAfterKey + value + kAfterEntry;
    settings::setText(names_.settingKey, text);
}

void CurrencyAccount::reset() {
    entries_.clear();
    spendTotal_ = earnTotal_ = 0;
    save();
    // This reaches the setting with the next event.
    set(names_.initialAmount, "0");
}

std::vector<std::string> CurrencyAccount::explode(const std::string& text, char separator) {
    std::vector<std::string> pieces = GameApplication::componentsSeparatedByString(text, {separator});
    // Drops the empty piece after the last separator.
    std::erase(pieces, "");
    return pieces;
}

std::map<std::string, std::string> CurrencyAccount::parse(const std::string& text) {
    std::map<std::string, std::string> entries;
    for (const std::string& entry : explode(text, kAfterEntry)) {
        const std::vector<std::string> parts = explode(entry, kAfterKey);
        // An entry without a value is skipped, and of two with the same key the first one counts.
        if (parts.size() >= 2) entries.try_emplace(parts[0], parts[1]);
    }
    return entries;
}

// Nothing is escaped when saving, so a text with either separator would be split in the wrong
// place on loading.
bool CurrencyAccount::canHold(const std::string& text) {
    return text.find_first_of(std::string{kAfterKey, kAfterEntry}) == std::string::npos;
}

// True for an empty text as well.
bool CurrencyAccount::hasOnlyDigit(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace game
