#pragma once

#include <jni.h>

#include <string>

/// Texts cross to and from Java as UTF-16, because JNI's own flavour of UTF-8 has no room for emoji.
/// What is not valid in one encoding becomes U+FFFD in the other.
namespace engine::jni {

/// A null string reads as the empty text.
std::string toUtf8(JNIEnv* env, jstring text);

/// A new local reference.
jstring toJavaString(JNIEnv* env, const std::string& utf8);

}  // namespace engine::jni
