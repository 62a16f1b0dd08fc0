// The native methods of the host's Java classes. They arrive on the host's own thread, so one with an effect only
// copies its arguments and posts the work to the engine thread.

#include "bridges/kavo_firebase_manager.h"
#include "engine/base/engine_thread.h"
#include "engine/jni/jni_text.h"

using engine::engine_thread::post;
using game::KAVOFirebaseManager;

extern "C" {

JNIEXPORT void JNICALL Java_org_hostapp_cpp_FirebaseManager_onRemoteFetchComplete(JNIEnv*, jclass, jboolean succeeded) {
    post([succeeded] { KAVOFirebaseManager::sharedManager()->onRemoteFetchCompleted(succeeded != 0); });
}
}
