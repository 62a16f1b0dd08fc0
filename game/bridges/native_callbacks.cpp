// The native methods of the host's Java classes. They arrive on the host's own thread, so one with an effect only
// copies its arguments and posts the work to the engine thread.

#include "ads/fban_manager.h"
#include "bridges/kavo_firebase_manager.h"
#include "engine/base/engine_thread.h"
#include "engine/jni/jni_text.h"

using engine::jni::toUtf8;
using game::FBANManager;
using game::KAVOFirebaseManager;

namespace {

/// The manager is looked up, and made if need be, on the engine thread too.
template <class Manager, class Operation, class... Arguments>
void post(Operation Manager::*operation, Arguments... arguments) {
    engine::engine_thread::post([=] { (Manager::sharedManager()->*operation)(arguments...); });
}

}  // namespace

/// Heads the native method `method` of the host's class `hostClass`, under the name by which Java looks for it.
#define HOST_CALLBACK(hostClass, method) extern "C" JNIEXPORT void JNICALL Java_org_hostapp_cpp_##hostClass##_##method

HOST_CALLBACK(FirebaseManager, onRemoteFetchComplete)(JNIEnv*, jclass, jboolean succeeded) {
    post(&KAVOFirebaseManager::onRemoteFetchCompleted, succeeded != 0);
}

HOST_CALLBACK(FirebaseManager, onFireAdMobRewarded)(JNIEnv* env, jclass, jstring type, jstring label, jdouble amount) {
    post(&KAVOFirebaseManager::onFireAdMobRewarded, toUtf8(env, type), toUtf8(env, label), amount);
}

HOST_CALLBACK(FirebaseManager, onFireAdmobRewardedVideoAdClosed)(JNIEnv* env, jclass, jstring detail) {
    post(&KAVOFirebaseManager::onFireAdmobRewardedVideoAdClosed, toUtf8(env, detail));
}

HOST_CALLBACK(FirebaseManager, onFireAdmobRewardedVideoAdFailedToLoad)(JNIEnv* env, jclass, jstring detail) {
    post(&KAVOFirebaseManager::onFireAdmobRewardedVideoAdFailedToLoad, toUtf8(env, detail));
}

HOST_CALLBACK(FirebaseManager, onFireAdmobRewardedVideoAdLoaded)(JNIEnv* env, jclass, jstring detail) {
    post(&KAVOFirebaseManager::onFireAdmobRewardedVideoAdLoaded, toUtf8(env, detail));
}

HOST_CALLBACK(FBAudienceNetworkManager, onInterstitialDismissed)(JNIEnv*, jclass) {
    post(&FBANManager::onInterstitialDismissed);
}

HOST_CALLBACK(FBAudienceNetworkManager, onRewardedError)(JNIEnv* env, jclass, jstring placement, jstring message) {
    post(&FBANManager::onRewardedError, toUtf8(env, placement), toUtf8(env, message));
}

HOST_CALLBACK(FBAudienceNetworkManager, onRewardedAdLoaded)(JNIEnv* env, jclass, jstring placement) {
    post(&FBANManager::onRewardedAdLoaded, toUtf8(env, placement));
}

HOST_CALLBACK(FBAudienceNetworkManager, onRewardedVideoCompleted)(JNIEnv* env, jclass, jstring type, jdouble amount) {
    post(&FBANManager::onRewardedVideoCompleted, amount, toUtf8(env, type));
}

HOST_CALLBACK(FBAudienceNetworkManager, onRewardedVideoClosed)(JNIEnv* env, jclass, jstring placement) {
    post(&FBANManager::onRewardedVideoClosed, toUtf8(env, placement));
}

// Events that the game has no use for. The host still calls them, and would fail if they were missing.

HOST_CALLBACK(FirebaseManager, onFireAdmobRewardedVideoAdOpened)(JNIEnv*, jclass) {}
HOST_CALLBACK(FirebaseManager, onFireAdmobRewardedVideoAdLeftApplication)(JNIEnv*, jclass, jstring) {}
HOST_CALLBACK(FirebaseManager, onFireAdmobRewardedVideoStarted)(JNIEnv*, jclass, jstring) {}
HOST_CALLBACK(FirebaseManager, onFireAdmobRewardedVideoCompleted)(JNIEnv*, jclass, jstring) {}
HOST_CALLBACK(FirebaseManager, onFirebaseInAppMessagingParamsReceived)(JNIEnv*, jclass, jstring) {}
HOST_CALLBACK(FirebaseManager, onFirebaseMessagingParamsReceived)(JNIEnv*, jclass, jstring) {}

HOST_CALLBACK(FBAudienceNetworkManager, onInterstitialDisplayed)(JNIEnv*, jclass) {}
HOST_CALLBACK(FBAudienceNetworkManager, onError)(JNIEnv*, jclass) {}
HOST_CALLBACK(FBAudienceNetworkManager, onAdLoaded)(JNIEnv*, jclass) {}
HOST_CALLBACK(FBAudienceNetworkManager, onAdClicked)(JNIEnv*, jclass) {}
HOST_CALLBACK(FBAudienceNetworkManager, onLoggingImpression)(JNIEnv*, jclass) {}
HOST_CALLBACK(FBAudienceNetworkManager, onRewardedAdClicked)(JNIEnv*, jclass, jstring) {}
HOST_CALLBACK(FBAudienceNetworkManager, onRewardedLoggingImpression)(JNIEnv*, jclass, jstring) {}

HOST_CALLBACK(AppActivity, onNotificationReceived)(JNIEnv*, jclass, jint, jstring) {}
HOST_CALLBACK(AppActivity, onNotificationClicked)(JNIEnv*, jclass, jint) {}
