/*
 * Turns a C++ call into a call of a static Java method. The kinds of the arguments and of the
 * fallback spell the JNI signature, the method is looked up by it, the arguments become `jvalue`s,
 * and the result comes back as a `Value`. Each failure goes through one lambda that logs the
 * reason and hands the fallback back. `setJavaVm` has to run first, since the environment of the
 * calling thread is asked from the stored machine on each call.
 */
#include "engine/jni/jni_call.h"

#include <array>
#include <vector>

#include "engine/base/log.h"
#include "engine/jni/jni_text.h"

namespace engine::jni {
namespace {

/// In the order of `Value`'s alternatives.
constexpr std::array kTypeCodes{"V", "Z", "I", "D", "Ljava/lang/String;"};
constexpr jint kLocalReferences = 16;

JavaVM* javaVm = nullptr;

/// Null on a thread that the Java machine does not know.
JNIEnv* currentEnvironment() {
    void* environment = nullptr;
    if (javaVm) javaVm->GetEnv(&environment, JNI_VERSION_1_8);
    return static_cast<JNIEnv*>(environment);
}

/// Releases every local reference that is made while it lives.
class LocalFrame {
public:
    // The number is what the frame reserves up front.
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(kLocalReferences); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }

private:
    JNIEnv* env_;
};

/// Clears the pending exception and describes it.
std::string takeException(JNIEnv* env) {
    const jthrowable exception = env->ExceptionOccurred();
    // Has to come before the lookups below, because JNI allows hardly any call while an exception
    // is pending.
    env->ExceptionClear();
    const jmethodID toString = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto description = static_cast<jstring>(env->CallObjectMethod(exception, toString));
    // `toString` can throw as well, and callers count on nothing staying pending.
    env->ExceptionClear();
    return toUtf8(env, description);
}

jvalue toJava(JNIEnv* env, const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* integer = std::get_if<int>(&value)) return {.i = *integer};
    if (const auto* number = std::get_if<double>(&value)) return {.d = *number};
    // Arguments need a kind with a value: a `std::monostate` would make `std::get` throw here.
    return {.l = toJavaString(env, std::get<std::string>(value))};
}

Value callMethod(JNIEnv* env, jclass owner, jmethodID method, const jvalue* arguments, const Value& kind) {
    if (std::holds_alternative<bool>(kind)) return env->CallStaticBooleanMethodA(owner, method, arguments) == JNI_TRUE;
    if (std::holds_alternative<int>(kind)) return env->CallStaticIntMethodA(owner, method, arguments);
    if (std::holds_alternative<double>(kind)) return env->CallStaticDoubleMethodA(owner, method, arguments);
    if (std::holds_alternative<std::string>(kind)) {
        const jobject text = env->CallStaticObjectMethodA(owner, method, arguments);
        // After an exception the reference means nothing, so it is not read. The exception stays
        // pending for `invokeStatic` to find.
        return env->ExceptionCheck() ? "" : toUtf8(env, static_cast<jstring>(text));
    }
    env->CallStaticVoidMethodA(owner, method, arguments);
    return {};
}

}  // namespace

void setJavaVm(JavaVM* vm) {
    javaVm = vm;
}

Value invokeStatic(const char* classPath, const char* method, std::initializer_list<Value> arguments,
                   const Value& fallback) {
    // An int and a text with a bool as fallback give "(ILjava/lang/String;)Z".
    std::string signature = "(";
    for (const Value& argument : arguments) signature += kTypeCodes[argument.index()];
    signature.append(")").append(kTypeCodes[fallback.index()]);

    const auto fail = [&](const std::string& reason) {
        log::error("JNI: " + reason);
        log::error(std::string("JNI: failed to call ") + classPath + '.' + method + signature);
        return fallback;
    };
    JNIEnv* env = currentEnvironment();
    if (!env) return fail("no Java environment");

    // Frees the class reference and the argument strings on each way out. The result is a C++
    // value by then, so nothing returned depends on the frame.
    const LocalFrame frame(env);
    const jclass owner = env->FindClass(classPath);
    if (!owner) return fail("class not found: " + takeException(env));
    const jmethodID id = env->GetStaticMethodID(owner, method, signature.c_str());
    if (!id) return fail("method not found: " + takeException(env));

    std::vector<jvalue> converted;
    for (const Value& argument : arguments) {
        converted.push_back(toJava(env, argument));
        // Making a Java string can throw when memory runs out, and the next conversion must not
        // start with that pending.
        if (env->ExceptionCheck()) return fail(takeException(env));
    }
    Value result = callMethod(env, owner, id, converted.data(), fallback);
    // A number or flag cannot show that the call failed; the pending exception does.
    return env->ExceptionCheck() ? fail(takeException(env)) : result;
}

}  // namespace engine::jni
