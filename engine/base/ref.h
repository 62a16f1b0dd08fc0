#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// An object that lives while a `Ref` holds it, and after that until the end of the frame. A plain pointer taken
/// during a frame therefore stays valid for that frame, whatever its handlers remove.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    /// Destroys every object that nothing holds any more. The director calls this when a frame ends.
    static void destroyReleased();

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    template <class T>
    friend class Ref;

    void retain() { ++references_; }
    void release();

    int references_ = 0;
    bool awaitingFrameEnd_ = false;
};

/// The handle that keeps a `RefCounted` object alive. It may be a member where `T` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    void retain() {
        if (counted_) counted_->retain();
    }

    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    RefCounted* counted_ = nullptr;
};

}  // namespace engine
