#pragma once

#include <vector>

namespace game {

/// The values of remote configuration, typed. Each call asks the host; an unset or unusable value gives the default.
class TagManager {
public:
    static int getExitType();
    static bool getIsAppodealActive();
    static int getAnalyticsService();
    static int getAdViewType();
    /// Seconds from the launch until the first video may be offered.
    static int getAdShowSchudleTime();
    static int getShowStoreButton();

    static std::vector<int> getDefaultAddValue();
    /// Never empty. In test mode, always the default order.
    static std::vector<int> getAdSearchOrder();
};

}  // namespace game
