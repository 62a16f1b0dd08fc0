/*
 * Copies the deployment's texts into fields at launch and answers which ad unit belongs to a
 * network code.
 */
#include "app/config.h"

#include <array>

#include "app/game_application.h"
#include "engine/app/configuration.h"

namespace game {
namespace {

using engine::configuration::text;

/// First and last code of each run of ad-network codes that have a unit.
constexpr std::array<std::pair<int, int>, 4> kCodesWithUnit{{{101, 106}, {201, 208}, {301, 302}, {401, 404}}};

}  // namespace

void Config::init() {
    application().applicationName = text("applicationName");
    storeApplicationId = text("storeApplicationId");
    serverGameName = text("serverGameName");
    gameDataGameId = text("gameDataGameId");
    // The server text is joined without a separator, so it has to bring its own trailing slash.
    imageBaseUrl = text("imageServer") + "iphone/images/" + text("imageServerGameId") + "/plist/";
    gameDataBaseUrl = text("gameDataServer") + gameDataGameId + '/';
    adApplicationId = text("adApplicationId");
    for (const auto& [first, last] : kCodesWithUnit) {
        // Both ends count, so the run 101 to 106 reads six keys, from "adUnit.101" to
        // "adUnit.106".
        for (int code = first; code <= last; ++code) adUnitIds_[code] = text("adUnit." + std::to_string(code));
    }
}

std::string Config::adUnitId(int adNetworkCode) const {
    const auto found = adUnitIds_.find(adNetworkCode);
    // Code 107 gets `kNoAdUnit`, although `adTypeOf` assigns it a channel; the ad search then
    // passes over it.
    return found == adUnitIds_.end() ? kNoAdUnit : found->second;
}

}  // namespace game
