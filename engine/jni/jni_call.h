#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

struct JavaVM_;

/// Calls into the static methods of the host's Java classes.
namespace engine::jni {

void setJavaVm(JavaVM_* vm);

/// A Java argument or result; `std::monostate` is `void`.
using Value = std::variant<std::monostate, bool, int, double, std::string>;

/// Calls the method whose signature follows from the kinds of the arguments and of `fallback`. When it cannot be
/// found, or throws, that is logged, no exception stays pending, and `fallback` is returned.
Value invokeStatic(const char* classPath, const char* method, std::initializer_list<Value> arguments,
                   const Value& fallback);

/// The same with C++ types. A failed call gives false, 0 or the empty text; so does a null string.
template <class Result = void, class... Arguments>
Result callStatic(const char* classPath, const char* method, const Arguments&... arguments) {
    if constexpr (std::is_void_v<Result>) {
        invokeStatic(classPath, method, {Value(arguments)...}, {});
    } else {
        return std::get<Result>(invokeStatic(classPath, method, {Value(arguments)...}, Result{}));
    }
}

}  // namespace engine::jni
