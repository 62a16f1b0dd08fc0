#pragma once

#include <string>

namespace game {

/// The bridge to the attribution service.
class KAVOTenjin {
public:
    static void initTenjin(const std::string& apiKey);
    static void sendAnalyticsEvent(const std::string& name, const std::string& detail, int value);
};

}  // namespace game
