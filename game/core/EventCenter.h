#pragma once

#include "engine/base/Ref.h"
#include "game/core/Event.h"
#include "game/core/EventObserver.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Event_NS {

// Dispatches events to the registrations of their exact concrete class, in registration
// order. Does not own targets. Delivery walks the registrations present when it began;
// removal during delivery only marks, and the lists are compacted when no delivery runs.
class EventCenter : public engine::Ref {
public:
    using Callback = std::function<void(Event*)>;

    static EventCenter* getInstance();
    // The centre if it exists, without creating one.
    static EventCenter* getExistingInstance();
    static void destoryInstance();

    // One registration per target and class: a second one is ignored. Null targets too.
    void addObserver(EventObserver* target, std::type_index eventClass, Callback callback);
    template <typename E, typename T>
    void addObserver(T* target, void (T::*method)(E*)) {
        addObserver(static_cast<EventObserver*>(target), typeid(E),
                    [target, method](Event* e) { (target->*method)(static_cast<E*>(e)); });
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

    bool hasObserver(EventObserver* target, std::type_index eventClass) const;
    size_t getObserverCount() const;

private:
    EventCenter() = default;
    ~EventCenter() override;

    struct Registration {
        EventObserver* target;
        Callback callback;
        bool removed = false;
    };
    using RegistrationList = std::vector<std::unique_ptr<Registration>>;

    void compact();

    std::unordered_map<std::type_index, RegistrationList> _registrations;
    int _dispatchDepth = 0;
    bool _dirty = false;
};

} // namespace Event_NS
