#pragma once

#include <string>

namespace game {

/// The bridge to the device and its app store.
class KAVOApplicationWrapper {
public:
    static KAVOApplicationWrapper* sharedManager();
    static KAVOApplicationWrapper create() { return {}; }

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
    void openUrl(const std::string& /*address*/) {}
};

}  // namespace game
