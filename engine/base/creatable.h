#pragma once

#include <utility>

#include "engine/base/ref.h"

namespace engine {

class Node;

/// Derives `Self` from `Base` and gives it `create`: construct, then `init` with the same arguments.
template <class Self, class Base = Node>
class Creatable : public Base {
public:
    /// Null when `init` fails.
    template <class... Arguments>
    static Ref<Self> create(Arguments&&... arguments) {
        Ref<Self> object(new Self);
        return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
    }
};

/// A `Creatable` with one instance that is made on first use and kept for the run, with or without a parent.
template <class Self, class Base = Node>
class Singleton : public Creatable<Self, Base> {
public:
    static Self* sharedManager() {
        static Ref<Self> instance;
        if (!instance) {
            // Stored before `init` runs, so that what `init` builds can already ask for the instance.
            instance = new Self;
            if (!instance->init()) instance = nullptr;
        }
        return instance;
    }
};

}  // namespace engine
