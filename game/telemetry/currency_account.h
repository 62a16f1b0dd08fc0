#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

/// The record of how one currency was spent and earned: a table of counts and facts that is kept in one setting, as
/// `key$value#` for each entry. Keys and values therefore hold neither "$" nor "#".
///
/// A report of the account carries what it holds when the report leaves. Once the report is delivered, the account
/// starts afresh with the events that were recorded in the meantime.
class CurrencyAccount {
public:
    /// What the entries of one currency are called.
    struct Names {
        const char* settingKey;
        const char* earnCategory;
        const char* spendTotal;
        const char* earnTotal;
        const char* latestAmount;
        const char* initialAmount;
    };

    /// What one event does to the account.
    using Event = std::function<void(CurrencyAccount&)>;

    explicit CurrencyAccount(const Names& names) : names_(names) {}
    const Names& names() const { return names_; }

    /// Applies the event and saves the account.
    void record(const Event& event);
    /// Gives the mark with which the report's answer is to be passed on.
    std::size_t reportLeaves();
    void reportAnswered(std::size_t mark, bool isDelivered);

    /// Every category but the currency's earn category is spending. The totals start at 0 with every launch.
    void addToTotal(const std::string& category, int amount);
    /// Adds to the count under `key`, and brings the totals and the facts about the player up to date.
    void count(const std::string& key, int amount);
    /// Adds to the comma-separated list under `key`.
    void append(const std::string& key, const std::string& item);
    void set(const std::string& key, const std::string& value) { entries_[key] = value; }

    /// Adds the stored entries whose keys the table does not have yet.
    void load();
    void save() const;
    void reset();

    /// The pieces between separators, without the empty ones.
    static std::vector<std::string> explode(const std::string& text, char separator);
    /// The entries of a stored text. Of two with one key, the first holds.
    static std::map<std::string, std::string> parse(const std::string& text);
    static bool hasOnlyDigit(const std::string& text);
    /// Whether a key or value, once saved, reads back as it was.
    static bool canHold(const std::string& text);

private:
    void noteFacts();

    Names names_;
    std::map<std::string, std::string> entries_;
    int spendTotal_ = 0;
    int earnTotal_ = 0;

    /// Events recorded in this launch.
    std::size_t recorded_ = 0;
    std::size_t reportsOnTheirWay_ = 0;
    /// The mark of the latest report delivered; earlier ones that arrive later change nothing.
    std::size_t deliveredUpTo_ = 0;
    /// With their numbers in `recorded_`, the events recorded while a report was on its way.
    std::vector<std::pair<std::size_t, Event>> recordedMeanwhile_;
};

}  // namespace game
