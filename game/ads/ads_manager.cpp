/*
 * Reads the catalogue of own games from a property list into two lists, one for the ads and one
 * for the rewards, leaving this game out. Each entry is one comma-separated text that parseEntry
 * takes apart. The plain parse methods identify games by bundle id and the iOS ones by store id,
 * and both kinds fill the same two lists, so a later parse replaces an earlier one. openURLAds
 * then starts a chosen game or leads to its store page.
 */
#include "ads/ads_manager.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "ads/promoted_games.h"
#include "ads/resource_downloader.h"
#include "app/asset_paths.h"
#include "app/config.h"
#include "app/game_application.h"
#include "bridges/kavo_application_wrapper.h"
#include "bridges/kavo_firebase_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/property_list.h"
#include "telemetry/kavo_networking.h"

namespace game {
namespace {

using Entries = AdsManager::Entries;

constexpr const char* kCatalogueFile = "online-config.plist";
constexpr const char* kPelkGroup = "kavoad_pelk";
constexpr const char* kFrellGroup = "kavoad_frell";

// The order is that of the pieces in an entry's text, and the values serve as indexes into it, so
// neither can change without the other.
enum Piece : std::size_t { kName, kBundleId, kIcon, kAppId, kLoading };

/// Empty when the text ends before the piece that identifies the game, or before the icon of a promoted game.
std::optional<CatalogueEntry> parseEntry(const std::string& text, Piece identifier) {
    const std::vector<std::string> pieces = GameApplication::componentsSeparatedByWord(text, ",");
    const auto has = [&](Piece piece) { return piece < pieces.size(); };
    // Both identifiers in use, kBundleId and kAppId, come no earlier than the bundle id, so once
    // the first test passes pieces[kBundleId] exists. A text of two pieces passes for kBundleId,
    // unless it names a promoted game, but not for kAppId, which needs four.
    if (!has(identifier) || (findPromotedGame(pieces[kBundleId]) && !has(kIcon))) return std::nullopt;

    CatalogueEntry entry{.name = pieces[kName], .bundleId = pieces[kBundleId]};
    if (has(kIcon)) entry.icon = pieces[kIcon];
    if (has(kAppId)) entry.appId = pieces[kAppId];
    if (has(kLoading)) entry.loading = pieces[kLoading];
    return entry;
}

Entries readDictionary(const std::string& dictionary, Piece identifier) {
    const PropertyList catalogue = PropertyList::load(folder::kPlist + kCatalogueFile);
    Entries entries;
    for (const PropertyList& value : catalogue[dictionary].entries) {
        if (const auto entry = parseEntry(value.text, identifier)) {
            entries.push_back(*entry);
        } else {
            // One bad entry costs only itself; the rest of the dictionary is still read.
            log::error("own-ad catalogue: skipped the malformed entry " + dictionary + '/' + value.key);
        }
    }
    return entries;
}

bool isOwnPackage(const CatalogueEntry& entry) {
    return entry.bundleId == application().ownPackageId;
}

bool isOwnStoreApplication(const CatalogueEntry& entry) {
    return entry.appId == Config::sharedManager()->storeApplicationId;
}

int randomIndex(const Entries& entries) {
    // The test avoids a remainder by zero. The 0 returned for an empty list is no valid position,
    // and ad or reward would throw on it.
    return entries.empty() ? 0 : static_cast<int>(random::next() % entries.size());
}

void shuffle(Entries& entries) {
    // Entry i changes places with one from 0 to i, itself included: for i = 1 the choice is 0 or
    // 1. Leaving out the + 1 would force each entry to move.
    for (std::size_t i = 1; i < entries.size(); ++i) std::swap(entries[i], entries[random::next() % (i + 1)]);
}

}  // namespace

bool AdsManager::init() {
    parseData();
    parseDataForReward();
    ResourceDownloader::create(Config::sharedManager()->imageBaseUrl + kCatalogueFile)->delegate = this;
    return true;
}

void AdsManager::parseData() {
    adsList_.clear();
    // Entries are drawn at random and removed until none is left, which shuffles them. This game's
    // own entry is drawn like the others but not kept.
    for (Entries undrawn = readDictionary("kavoad", kBundleId); !undrawn.empty();) {
        const auto drawn = undrawn.begin() + randomIndex(undrawn);
        if (!isOwnPackage(*drawn)) adsList_.push_back(*drawn);
        undrawn.erase(drawn);
    }
    // Drawn after the list is complete, since the number of entries kept sets its range.
    selectedAdIndex_ = randomIndex(adsList_);
}

void AdsManager::parseDataForReward() {
    rewardList_ = readDictionary("kavoadReward", kBundleId);
    std::erase_if(rewardList_, isOwnPackage);
    // The reward list runs opposite to the order in which the dictionary was read; no shuffling
    // happens here.
    std::ranges::reverse(rewardList_);
}

void AdsManager::checkForFrellAndParseData() {
    // The flag is only ever raised, and it has to be settled before parseDataForIOS, which picks
    // the group by it. A game not found in the first group counts as one of the second.
    if (std::ranges::any_of(readDictionary(kPelkGroup, kAppId), isOwnStoreApplication)) isInPelkGroup_ = true;
    parseDataForIOS();
}

void AdsManager::parseDataForIOS() {
    adsList_.clear();
    const Entries games = readDictionary("kavoadios", kAppId);
    // The group says which games belong and the games dictionary supplies their details, matched
    // by store id. A member without details there adds nothing.
    for (const CatalogueEntry& member : readDictionary(isInPelkGroup_ ? kPelkGroup : kFrellGroup, kAppId)) {
        for (const CatalogueEntry& entry : games) {
            if (entry.appId == member.appId && !isOwnStoreApplication(entry)) adsList_.push_back(entry);
        }
    }
    shuffle(adsList_);
    selectedAdIndex_ = randomIndex(adsList_);
}

void AdsManager::parseDataRewardForIOS() {
    rewardList_ = readDictionary("kavoadRewardios", kAppId);
    std::erase_if(rewardList_, isOwnStoreApplication);
}

int AdsManager::drawRewardIndex() const {
    return randomIndex(rewardList_);
}

std::string AdsManager::getGameIdFromBundleId(const std::string& packageId) const {
    for (const Entries* list : {&adsList_, &rewardList_}) {
        // Searching from the back lets the last of several entries with the same bundle id win;
        // the ads list goes before the reward list.
        for (const CatalogueEntry& entry : std::views::reverse(*list)) {
            if (entry.bundleId == packageId) return entry.appId;
        }
    }
    return {};
}

void AdsManager::openURLAds(const std::string& packageId, const std::string& source) {
    KAVOApplicationWrapper& device = *KAVOApplicationWrapper::sharedManager();
    // Asked once, so that the event, the status sent and the action taken agree.
    const bool isInstalled = device.isGameInstalledWithPackageName(packageId);
    const std::string event = isInstalled ? "gaeOpenGame_" : "gaeOpenURL_";
    KAVOFirebaseManager::sharedManager()->sendAnalyticsEvent(event + source + '_' + packageId, "0", "0", 1);
    KAVONetworking::getInstance()->sendUserCrossPromoAdStatus(0, 0, 0, 1, !isInstalled, isInstalled, "0");
    if (isInstalled) {
        device.startInstalledGameWithPackageName(packageId);
    } else {
        // %26 and %3D are the percent-encoded & and =, which keeps the medium inside the one
        // referrer value. For the bundle id a.b and the source quit the text is
        // a.b_quit%26utm_medium%3Dquit.
        const std::string referrer = device.getBundleId() + '_' + source + "%26utm_medium%3D" + source;
        device.startGameFromPlayStoreWithPackageName(packageId, referrer);
    }
}

}  // namespace game
