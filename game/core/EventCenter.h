#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/core/EventObserver.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Event_NS {

// Dispatches events to the registrations of their exact concrete class, in registration
// order. Does not own targets. Delivery walks the registrations present when it began;
// removal during delivery only marks, and the lists are compacted when no delivery runs.
class EventCenter : public engine::Ref {
public:
    using Callback = std::function<void(Event*)>;

    // Inline: every post asks for the centre.
    static EventCenter* getInstance() {
        if (!s_center) {
            s_center = new EventCenter;
        }
        return s_center;
    }
    // The centre if it exists, without creating one.
    static EventCenter* getExistingInstance() { return s_center; }
    static void destoryInstance();

    // One registration per target and class: a second one is ignored. Null targets too.
    void addObserver(EventObserver* target, std::type_index eventClass, Callback callback);
    template <typename E, typename T>
    void addObserver(T* target, void (T::*method)(E*)) {
        // Stored without a std::function: delivery then costs one call through a function
        // pointer into the method.
        Registration registration;
        registration.target = target;
        registration.invoke = &invokeMethod<E, T>;
        registration.object = target;
        static_assert(sizeof method <= sizeof registration.method);
        std::memcpy(registration.method, &method, sizeof method);
        addRegistration(typeid(E), std::move(registration));
    }
    template <typename E>
    void addObserver(EventObserver* target, std::function<void(E*)> callback) {
        addObserver(target, typeid(E),
                    [cb = std::move(callback)](Event* e) { cb(static_cast<E*>(e)); });
    }

    void removeObserver(EventObserver* target, std::type_index eventClass);
    template <typename E>
    void removeObserver(EventObserver* target) {
        removeObserver(target, typeid(E));
    }
    void removeAllObserver(EventObserver* target);

    void onEventHappened(Event* event);

    // Whether delivering an event of exactly this class would reach any registration.
    bool isObserved(const std::type_info& eventClass) {
        const RegistrationList* list = findList(eventClass);
        return list && !list->empty();
    }
    // Posts an immediate event of class E. While nobody observes E only its own handling is
    // left, and that runs on a copy on the stack: the hot board events (falls, new cells) then
    // cost no allocation and no pool entry in a headless battle. E's handling must not keep a
    // reference to the event, nor set a delay.
    template <typename E, typename... Args>
    static void post(Args&&... args) {
        if (getInstance()->isObserved(typeid(E))) {
            engine::makeAutoreleased<E>(std::forward<Args>(args)...)->happen();
            return;
        }
        E event(std::forward<Args>(args)...);
        event.handleUnobserved();
    }

    bool hasObserver(EventObserver* target, std::type_index eventClass) const;
    size_t getObserverCount() const;

private:
    EventCenter() = default;
    ~EventCenter() override;

    static inline EventCenter* s_center = nullptr;

    struct Registration {
        EventObserver* target = nullptr;
        void (*invoke)(const Registration&, Event*) = nullptr;
        // The observer as its own class, and its method, for invokeMethod.
        void* object = nullptr;
        alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
        Callback callback;
        bool removed = false;
    };
    using RegistrationList = std::vector<std::unique_ptr<Registration>>;

    template <typename E, typename T>
    static void invokeMethod(const Registration& r, Event* event) {
        void (T::*method)(E*);
        std::memcpy(&method, r.method, sizeof method);
        (static_cast<T*>(r.object)->*method)(static_cast<E*>(event));
    }
    static void invokeCallback(const Registration& r, Event* event) { r.callback(event); }

    void addRegistration(std::type_index eventClass, Registration registration);
    void compact();
    // Delivery's look-up, inline: a shift and a mask on a hit.
    RegistrationList* findList(const std::type_info& eventClass) {
        CacheSlot& slot =
            _listCache[(reinterpret_cast<uintptr_t>(&eventClass) >> 4) & (kCacheSlots - 1)];
        if (slot.eventClass != &eventClass) {
            slot = {&eventClass, findListSlow(eventClass)};
        }
        return slot.list;
    }
    RegistrationList* findListSlow(const std::type_info& eventClass);

    std::unordered_map<std::type_index, RegistrationList> _registrations;
    // Delivery looks lists up by the address of the class's type_info first: a direct-mapped
    // cache that costs a shift and a mask, where a type_index hashes the class name. A class
    // met under another type_info object only takes another slot. Misses are cached too, so
    // the cache is emptied whenever a class gets its first registration.
    struct CacheSlot {
        const std::type_info* eventClass = nullptr;
        RegistrationList* list = nullptr;
    };
    static constexpr size_t kCacheSlots = 64;
    std::array<CacheSlot, kCacheSlots> _listCache{};
    int _dispatchDepth = 0;
    bool _dirty = false;
    bool _destroyRequested = false;
    engine::RefPtr<EventCenter> _keptUntilUnwound;
};

} // namespace Event_NS
