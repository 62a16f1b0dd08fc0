/*
 * Hands each request to a named Java method of the host and returns its answer unchanged, keeping
 * no copy, so every question is asked afresh. All but the notification check go to one host class.
 * The method names are plain strings, so the compiler cannot notice one that differs from the Java
 * side.
 */
#include "bridges/kavo_application_wrapper.h"

#include "bridges/host_class.h"

namespace game {
namespace {

constexpr HostClass kManager{"org/hostapp/cpp/ApplicationManager"};

}  // namespace

// On Android the application's identifier is its package name, hence the different name on the
// Java side.
std::string KAVOApplicationWrapper::getBundleId() {
    return kManager.call<std::string>("getApplicationPackageName");
}

std::string KAVOApplicationWrapper::getDeviceUDID() {
    return kManager.call<std::string>("getDeviceUDID");
}

// KAVOLocalNotifications reads a leading number from this text and drops the notification if there
// is none.
std::string KAVOApplicationWrapper::getDeviceOSVersion() {
    return kManager.call<std::string>("getDeviceOSVersion");
}

std::string KAVOApplicationWrapper::getDeviceName() {
    return kManager.call<std::string>("getDeviceName");
}

bool KAVOApplicationWrapper::isConnectedToInternet() {
    return kManager.call<bool>("isConnectedToInternet");
}

void KAVOApplicationWrapper::setUserIdentifier(const std::string& identifier) {
    kManager.call("setUserIdentifier", identifier);
}

void KAVOApplicationWrapper::setUserEmail(const std::string& email) {
    kManager.call("setUserEmail", email);
}

void KAVOApplicationWrapper::setUserName(const std::string& name) {
    kManager.call("setUserName", name);
}

void KAVOApplicationWrapper::setString(const std::string& first, const std::string& second) {
    kManager.call("setString", first, second);
}

bool KAVOApplicationWrapper::isGameInstalledWithPackageName(const std::string& packageName) {
    return kManager.call<bool>("isGameInstalledWithPackageName", packageName);
}

// Does not check that the game is there; isGameInstalledWithPackageName is a separate question for
// the caller to ask first.
void KAVOApplicationWrapper::startInstalledGameWithPackageName(const std::string& packageName) {
    kManager.call("startInstalledGameWithPackageName", packageName);
}

void KAVOApplicationWrapper::startGameFromPlayStoreWithPackageName(const std::string& packageName,
                                                                   const std::string& campaign) {
    kManager.call("startGameFromPlayStoreWithPackageName", packageName, campaign);
}

// Goes to the activity class, not to kManager, and the words of the method's name are the other
// way round there.
void KAVOApplicationWrapper::checkNotification() {
    kAppActivity.call("notificationCheck");
}

}  // namespace game
