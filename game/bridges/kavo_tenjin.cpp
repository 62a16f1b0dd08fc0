/*
 * Forwards the set-up of the attribution service and its events to one Java class of the host,
 * keeping no state and returning nothing.
 */
#include "bridges/kavo_tenjin.h"

#include "bridges/host_class.h"

namespace game {
namespace {

constexpr HostClass kTenjin{"org/hostapp/cpp/TenjinManager"};

}  // namespace

void KAVOTenjin::initTenjin(const std::string& apiKey) {
    kTenjin.call("initTenjin", apiKey);
}

void KAVOTenjin::sendAnalyticsEvent(const std::string& name, const std::string& detail, int value) {
    kTenjin.call("logAnalyticEvent", name, detail, value);
}

}  // namespace game
