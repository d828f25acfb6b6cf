#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/data/SaveDataTarget.h"

#include <type_traits>

// An owning reference to a save target: the object's reference count and its target face.
struct SaveDataTargetRef {
    engine::RefPtr<engine::Ref> object;
    SaveDataTarget* target = nullptr;

    template <typename T>
    static SaveDataTargetRef of(T* target) {
        static_assert(std::is_base_of_v<engine::Ref, T> && std::is_base_of_v<SaveDataTarget, T>,
                      "a save target is a reference-counted object");
        return {engine::RefPtr<engine::Ref>(target), target};
    }
    template <typename T>
    static SaveDataTargetRef of(const engine::RefPtr<T>& target) {
        return of(target.get());
    }

    explicit operator bool() const { return target != nullptr; }
};
