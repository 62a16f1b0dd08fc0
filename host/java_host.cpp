#include "host/java_host.h"

#include <array>
#include <future>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/configuration.h"
#include "engine/base/wall_clock.h"
#include "engine/jni/jni_call.h"
#include "engine/jni/jni_text.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "host/host_log.h"
#include "host/options.h"

namespace host::java {
namespace {

using namespace engine;

constexpr const char* kDesktop = "org/hostapp/cpp/Desktop";

std::future<JavaVM*> booting;
std::optional<HostLog> hostLog;

jstring readSetting(JNIEnv* env, jclass, jstring key) {
    return jni::toJavaString(env, settings::text(jni::toUtf8(env, key)));
}

void writeSetting(JNIEnv* env, jclass, jstring key, jstring value) {
    settings::setText(jni::toUtf8(env, key), jni::toUtf8(env, value));
}

void appendToLog(JNIEnv* env, jclass, jstring line) {
    hostLog->append(jni::toUtf8(env, line));
}

JavaVM* bootMachine() {
    std::vector<std::string> texts{
        "-Djava.class.path=" + programFolder() + "/host.jar", "-Djava.library.path=" + programFolder(),
        // The classes are tiny and seldom called, so the smallest machine will do. Signals stay ours.
        "-Xmx16m", "-XX:+UseSerialGC", "-Xrs", "-XX:-UsePerfData", "-Xint",
        // Also applies to the engine thread, which would be left with 1 MB.
        "-Xss8m"};
#ifdef __SANITIZE_ADDRESS__
    texts.emplace_back("-Xcheck:jni");
#endif
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw StartupError("cannot start the Java machine");
    // The first lambda that a Java machine meets takes it some 20 ms, and this class has them.
    static_cast<JNIEnv*>(env)->FindClass("org/hostapp/cpp/FirebaseManager");
    static_cast<JNIEnv*>(env)->ExceptionClear();
    vm->DetachCurrentThread();
    return vm;
}

/// Ends the machine as the process exits. Its threads would otherwise run on while their library is torn down.
struct MachineGuard {
    JavaVM* vm;

    ~MachineGuard() {
        jni::setJavaVm(nullptr);
        vm->DestroyJavaVM();
    }
};

JNIEnv* attachTo(JavaVM* vm) {
    void* env = nullptr;
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) throw StartupError("cannot join the Java machine");
    static const MachineGuard guard{vm};
    jni::setJavaVm(vm);
    return static_cast<JNIEnv*>(env);
}

JNINativeMethod nativeMethod(const char* name, const char* signature, auto* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

/// The settings store, and the log: Java could neither open it without following a link nor without waiting for a pipe.
void offerNativeMethods(JNIEnv* env) {
    const std::array methods{nativeMethod("readSetting", "(Ljava/lang/String;)Ljava/lang/String;", readSetting),
                             nativeMethod("writeSetting", "(Ljava/lang/String;Ljava/lang/String;)V", writeSetting),
                             nativeMethod("appendToLog", "(Ljava/lang/String;)V", appendToLog)};
    const jclass desktop = env->FindClass(kDesktop);
    if (!desktop || env->RegisterNatives(desktop, methods.data(), methods.size()) != JNI_OK) {
        env->ExceptionClear();
        throw StartupError("cannot load the Java classes from " + programFolder() + "/host.jar");
    }
    env->DeleteLocalRef(desktop);
}

}  // namespace

void bootInBackground() {
    if (!booting.valid()) booting = std::async(std::launch::async, bootMachine);
}

void start() {
    bootInBackground();
    hostLog.emplace(files::writablePath() + "host.log");
    offerNativeMethods(attachTo(booting.get()));
    for (const auto& [key, value] : configuration::all()) jni::callStatic(kDesktop, "configure", key, value);
    jni::callStatic(kDesktop, "start", std::to_string(wall_clock::now()));
}

void advance(double seconds) {
    jni::callStatic(kDesktop, "advance", seconds);
}

std::optional<double> videoSecondsLeft() {
    const double seconds = jni::callStatic<double>(kDesktop, "videoSecondsLeft");
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

void closeVideo() {
    jni::callStatic(kDesktop, "closeVideo");
}

}  // namespace host::java
