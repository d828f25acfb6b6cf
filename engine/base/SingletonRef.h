#pragma once

#include "engine/base/Ref.h"

#include <utility>

namespace engine {

// The one owning reference of a singleton, so that no singleton does its own counting.
// getOrCreate() makes the instance on first use; reset() drops the reference (the object goes
// unless someone else still holds it) and a later getOrCreate() makes a fresh one. Not
// released at exit on purpose: by then the objects it talks to may already be gone.
template <typename T>
class SingletonRef {
public:
    // `make` returns a new T with one reference, which this holder takes over.
    template <typename Make>
    T* getOrCreate(Make make) {
        if (!_instance) {
            _instance = make();
        }
        return _instance;
    }
    T* get() const { return _instance; }
    // Holds `instance` (taking a reference of its own) in place of the current one; null
    // empties the holder.
    void replace(T* instance) {
        if (instance) {
            instance->retain();
        }
        T* old = std::exchange(_instance, instance);
        if (old) {
            old->release();
        }
    }
    // The holder is emptied before the object is released, so its destructor never finds
    // itself as the instance.
    void reset() {
        if (T* instance = std::exchange(_instance, nullptr)) {
            instance->release();
        }
    }

private:
    T* _instance = nullptr;
};

} // namespace engine
