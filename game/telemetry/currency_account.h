#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

/// The record of how one currency was spent and earned: a table of counts and facts that is kept in one setting, as
/// `key$value#` for each entry. Keys and values therefore hold neither "$" nor "#".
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

    explicit CurrencyAccount(const Names& names) : names_(names) {}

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

private:
    void noteFacts();

    Names names_;
    std::map<std::string, std::string> entries_;
    int spendTotal_ = 0;
    int earnTotal_ = 0;
};

}  // namespace game
