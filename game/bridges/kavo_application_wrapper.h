/*
 * Declares one shared object, reached through sharedManager(), that puts device facts, user
 * details and the starting of other games behind plain C++ calls. It has no fields of its own.
 */
#pragma once

#include <string>

#include "app/service.h"

namespace game {

/// The bridge to the device and its app store.
class KAVOApplicationWrapper : public Service<KAVOApplicationWrapper> {
public:
    std::string getBundleId();
    std::string getDeviceUDID();
    std::string getDeviceOSVersion();
    std::string getDeviceName();
    bool isConnectedToInternet();

    void setUserIdentifier(const std::string& identifier);
    void setUserEmail(const std::string& email);
    void setUserName(const std::string& name);
    void setString(const std::string& first, const std::string& second);

    bool isGameInstalledWithPackageName(const std::string& packageName);
    void startInstalledGameWithPackageName(const std::string& packageName);
    void startGameFromPlayStoreWithPackageName(const std::string& packageName, const std::string& campaign);
    void checkNotification();

    // The host offers neither of these.
    void showPopUpRate() {}
    // Returns nothing, so a caller cannot tell from the call that no page was opened.
    void openUrl(const std::string& /*address*/) {}
};

}  // namespace game
