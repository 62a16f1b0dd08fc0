#pragma once

#include <map>
#include <string>

#include "app/service.h"

namespace game {

/// The identifiers and addresses of this deployment, taken from `config.json` at launch.
class Config : public Service<Config> {
public:
    /// What an ad-network code without a unit gets.
    static constexpr const char* kNoAdUnit = "0";

    /// Also gives the application its name.
    void init();

    std::string storeApplicationId;
    std::string serverGameName;
    std::string gameDataGameId;
    /// Both end in "/".
    std::string gameDataBaseUrl;
    std::string imageBaseUrl;
    std::string adApplicationId;

    /// An empty id is a unit too, and is passed to the ad network as it is.
    std::string adUnitId(int adNetworkCode) const;

private:
    std::map<int, std::string> adUnitIds_;
};

}  // namespace game
