#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// An owning reference to a Ref-derived object.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : _ptr(object) { retainIfAny(); }
    RefPtr(const RefPtr& other) : _ptr(other._ptr) { retainIfAny(); }
    RefPtr(RefPtr&& other) noexcept : _ptr(std::exchange(other._ptr, nullptr)) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : _ptr(other.get()) {
        retainIfAny();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(RefPtr<U>&& other) noexcept : _ptr(other.leakRef()) {}
    ~RefPtr() { releaseIfAny(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_ptr, other._ptr);
        return *this;
    }

    // Adopts an object whose reference the caller already owns (no extra retain).
    static RefPtr adopt(T* object) {
        RefPtr result;
        result._ptr = object;
        return result;
    }
    // Gives up ownership without releasing.
    T* leakRef() { return std::exchange(_ptr, nullptr); }

    T* get() const { return _ptr; }
    T* operator->() const { return _ptr; }
    T& operator*() const { return *_ptr; }
    explicit operator bool() const { return _ptr != nullptr; }
    operator T*() const { return _ptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(_ptr, other._ptr); }

private:
    void retainIfAny() {
        if (_ptr) {
            _ptr->retain();
        }
    }
    void releaseIfAny() {
        if (_ptr) {
            std::exchange(_ptr, nullptr)->release();
        }
    }

    T* _ptr = nullptr;
};

// Builds an object the way every create() factory does: the creator's reference goes to the
// autorelease pool, so the object lives until the end of the frame even if nobody keeps it,
// and the returned RefPtr is one more owning reference.
template <typename T, typename... Args>
RefPtr<T> makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return RefPtr<T>(object);
}

// Builds an object owned only by the returned reference (no pool involved).
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

template <typename T, typename U>
RefPtr<T> static_pointer_cast(const RefPtr<U>& p) {
    return RefPtr<T>(static_cast<T*>(p.get()));
}

template <typename T, typename U>
RefPtr<T> dynamic_pointer_cast(const RefPtr<U>& p) {
    return RefPtr<T>(dynamic_cast<T*>(p.get()));
}

} // namespace engine

template <typename T>
struct std::hash<engine::RefPtr<T>> {
    size_t operator()(const engine::RefPtr<T>& p) const noexcept {
        return std::hash<T*>()(p.get());
    }
};
