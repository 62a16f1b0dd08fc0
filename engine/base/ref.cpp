#include "engine/base/ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefCounted*>& released() {
    // Never destroyed: handles with static storage let go while the process exits.
    static auto& objects = *new std::vector<RefCounted*>;
    return objects;
}

}  // namespace

void RefCounted::release() {
    if (--references_ == 0 && !std::exchange(awaitingFrameEnd_, true)) released().push_back(this);
}

void RefCounted::destroyReleased() {
    while (!released().empty()) {
        RefCounted* object = released().back();
        released().pop_back();
        object->awaitingFrameEnd_ = false;
        if (object->references_ == 0) delete object;
    }
}

}  // namespace engine
