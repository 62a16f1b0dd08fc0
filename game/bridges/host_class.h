#pragma once

#include "engine/jni/jni_call.h"

namespace game {

/// One of the host's Java classes. A call that cannot be made is logged, and gives false or the empty text.
struct HostClass {
    const char* path;

    template <class Result = void, class... Arguments>
    Result call(const char* method, const Arguments&... arguments) const {
        return engine::jni::callStatic<Result>(path, method, arguments...);
    }
};

/// Two bridges talk to this one.
inline constexpr HostClass kAppActivity{"org/hostapp/cpp/AppActivity"};

}  // namespace game
