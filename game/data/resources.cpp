/*
 * Answers for the player's currencies from `records_`, which `loadData` fills from the save.
 * `addResource` changes the record in memory first and then writes its row, so a refused write
 * leaves the two apart until a retry. `commitAll` closes that gap for grouped changes: it runs
 * them in a transaction and puts the old records back on failure. `payLevelUp` builds on both.
 */
#include "data/resources.h"

#include <algorithm>

#include "app/game_application.h"
#include "app/kavo_score_bar.h"
#include "app/save_notice.h"
#include "data/custom_math.h"
#include "data/save_check.h"
#include "engine/base/numbers.h"

namespace game {

// Appends without clearing, so a second call would hold each currency twice.
void Resources::loadData() {
    Database& database = application().playerDatabase;
    for (Statement ids = database.prepare("select resid from resources"); ids.nextRow();) {
        records_.push_back(DBResourceInfo::create(ids.integer(0), database));
    }
}

// Gives a copy: changes to it do not reach `records_`.
DBResourceInfo Resources::getResourceInfo(int resourceId) const {
    const auto found = std::ranges::find(records_, resourceId, &DBResourceInfo::resid);
    return found == records_.end() ? DBResourceInfo::create(resourceId, application().playerDatabase) : *found;
}

std::string Resources::amountOfResource(int resourceId) const {
    const auto found = std::ranges::find(records_, resourceId, &DBResourceInfo::resid);
    return found == records_.end() ? "0" : found->amount;
}

bool Resources::hasMoreCoinsThan(const std::string& price) const {
    return CustomMath::isSmaller(price, amountOfResource(kCoins));
}

bool Resources::addResource(int resourceId, const std::string& value, ARITHMETIC_OPERATION operation,
                            bool refreshesTopBar) {
    // Turns false only when a row's write is refused; an id that matches no record leaves it true.
    bool isSaved = true;
    for (DBResourceInfo& record : records_) {
        if (record.resid != resourceId) continue;
        if (operation == ADDITION) record.amount = CustomMath::addition(record.amount, value);
        if (operation == SUBTRACTION) record.amount = CustomMath::subtraction(record.amount, value);
        if (operation == MULTIPLICATION) record.amount = CustomMath::multiplication(record.amount, value);
        if (saveRow(record)) continue;
        isSaved = false;
        // Written again from what is held then, which the screen shows.
        const int resid = record.resid;
        // Captures the id and not the record, as a rollback in `commitAll` assigns the whole
        // vector. A retry that runs after a rollback thus writes the restored amount.
        application().playerDatabase.writeLater("resources " + std::to_string(resid), [this, resid] {
            const auto held = std::ranges::find(records_, resid, &DBResourceInfo::resid);
            if (held != records_.end()) saveRow(*held);
        });
    }
    if (refreshesTopBar) KAVOScoreBar::sharedManager()->updateScoreBar();
    return isSaved;
}

bool Resources::saveRow(DBResourceInfo& record) {
    return record.updateDatabase(record.resid, application().playerDatabase);
}

int Resources::paidLevelUp() const {
    const auto coins = std::ranges::find(records_, kCoins, &DBResourceInfo::resid);
    if (coins == records_.end()) return 0;
    // The note is text: one that does not parse counts as 0, and "250000" is cut to 100000.
    return std::clamp(leadingInteger(coins->spare.front()).value_or(0), 0, kHighestCredibleLevel);
}

bool Resources::payLevelUp(int level, const std::string& reward) {
    if (level <= paidLevelUp()) return true;
    const auto payAndNote = [&] {
        const auto coins = std::ranges::find(records_, kCoins, &DBResourceInfo::resid);
        if (coins == records_.end()) return false;
        // Noted before the coins are added, because `addResource` writes the row that carries
        // both.
        coins->spare.front() = std::to_string(level);
        return addResource(kCoins, reward, ADDITION, false);
    };
    return purchase(payAndNote);
}

bool Resources::commitAll(const std::function<bool()>& writes, bool isTapped) {
    // Copied before `writes` runs, since `addResource` alters memory even when its write is
    // refused.
    const std::vector<DBResourceInfo> before = records_;
    Transaction purchase(application().playerDatabase);
    if (writes() && purchase.commit()) return true;
    // The player hears why; a row that was not there to change is no news of the save.
    if (isTapped && purchase.hasFailed()) SaveNotice::sharedManager()->tellAgain(application().playerDatabase);
    records_ = before;
    return false;
}

}  // namespace game
