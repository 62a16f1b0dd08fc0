#pragma once

#include <string>
#include <vector>

#include "ads/catalogue_entry.h"
#include "ads/resource_downloader_delegate.h"
#include "app/engine.h"

namespace game {

/// The own-ad catalogue: our other games, as the file that ships with this one lists them, and the way to them.
/// Either list may be empty, and neither holds this game.
class AdsManager : public Singleton<AdsManager>, public ResourceDownloaderDelegate {
public:
    using Entries = std::vector<CatalogueEntry>;

    /// Fills both lists, and fetches the server's copy of the catalogue, which is stored but not read.
    bool init();

    void parseData();
    void parseDataForReward();

    // On iOS the games are known by their store ids, and each promotes only those of its own group.
    void checkForFrellAndParseData();
    void parseDataForIOS();
    void parseDataRewardForIOS();

    /// The games of the quit panel's table, in random order.
    const Entries& adsList() const { return adsList_; }
    /// The games that the full-screen ad chooses from.
    const Entries& rewardList() const { return rewardList_; }

    /// A random position in the ads list; 0 when that is empty.
    int getSelectedAdsIndex() const { return selectedAdIndex_; }
    /// A random position in the reward list; 0 when that is empty.
    int drawRewardIndex() const;

    const CatalogueEntry& ad(int index) const { return adsList_.at(static_cast<std::size_t>(index)); }
    const CatalogueEntry& reward(int index) const { return rewardList_.at(static_cast<std::size_t>(index)); }
    std::string getAdsName(int index) const { return ad(index).name; }
    std::string getAdsBundleId(int index) const { return ad(index).bundleId; }
    std::string getAdsIcon(int index) const { return ad(index).icon; }
    std::string getAdsAppId(int index) const { return ad(index).appId; }
    std::string getAdsLoading(int index) const { return ad(index).loading; }
    std::string getAdsRewardBundleId(int index) const { return reward(index).bundleId; }
    /// The store id of a game of either list, or "".
    std::string getGameIdFromBundleId(const std::string& packageId) const;

    /// Starts the game if it is installed, and otherwise opens its store page. `source` names the screen that asks.
    void openURLAds(const std::string& packageId, const std::string& source);

private:
    bool isInPelkGroup_ = false;
    int selectedAdIndex_ = 0;
    Entries adsList_;
    Entries rewardList_;
};

}  // namespace game
