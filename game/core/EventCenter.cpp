#include "game/core/EventCenter.h"

#include "engine/base/RefPtr.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Event_NS {

EventObserver::~EventObserver() {
    if (EventCenter* center = EventCenter::getExistingInstance()) {
        center->removeAllObserver(this);
    }
}

void EventCenter::destoryInstance() {
    // Takes over the one reference that the instance pointer stood for.
    auto center = engine::RefPtr<EventCenter>::adopt(std::exchange(s_center, nullptr));
    if (center && center->_dispatchDepth > 0) {
        // Destroyed from inside a delivery: the walks stop, and the outermost one drops the
        // centre once it has unwound (observers no longer reach it to unregister).
        EventCenter* walking = center.get();
        walking->_destroyRequested = true;
        walking->_keptUntilUnwound = std::move(center);
    }
}

EventCenter::~EventCenter() = default;

void EventCenter::addObserver(EventObserver* target, std::type_index eventClass,
                              Callback callback) {
    Registration registration;
    registration.target = target;
    registration.invoke = &invokeCallback;
    registration.callback = std::move(callback);
    addRegistration(eventClass, std::move(registration));
}

void EventCenter::addRegistration(std::type_index eventClass, Registration registration) {
    if (!registration.target) {
        return;
    }
    // One look-up of the class for both the check and the append: steps register again at
    // every turn.
    auto [it, created] = _registrations.try_emplace(eventClass);
    if (created) {
        // Cached misses may name this class.
        _listCache.fill({});
    }
    RegistrationList& list = it->second;
    const EventObserver* target = registration.target;
    if (std::any_of(list.begin(), list.end(),
                    [target](const auto& r) { return !r->removed && r->target == target; })) {
        return;
    }
    list.push_back(std::make_unique<Registration>(std::move(registration)));
}

bool EventCenter::hasObserver(EventObserver* target, std::type_index eventClass) const {
    auto it = _registrations.find(eventClass);
    if (it == _registrations.end()) {
        return false;
    }
    return std::any_of(it->second.begin(), it->second.end(),
                       [target](const auto& r) { return !r->removed && r->target == target; });
}

void EventCenter::removeObserver(EventObserver* target, std::type_index eventClass) {
    auto it = _registrations.find(eventClass);
    if (it == _registrations.end()) {
        return;
    }
    for (auto& r : it->second) {
        if (r->target == target && !r->removed) {
            r->removed = true;
            _dirty = true;
        }
    }
    compact();
}

void EventCenter::removeAllObserver(EventObserver* target) {
    for (auto& [cls, list] : _registrations) {
        for (auto& r : list) {
            if (r->target == target && !r->removed) {
                r->removed = true;
                _dirty = true;
            }
        }
    }
    compact();
}

EventCenter::RegistrationList* EventCenter::findListSlow(const std::type_info& eventClass) {
    auto it = _registrations.find(eventClass);
    return it == _registrations.end() ? nullptr : &it->second;
}

void EventCenter::onEventHappened(Event* event) {
    RegistrationList* found = findList(typeid(*event));
    if (!found) {
        return;
    }
    // An observer may drop the last reference to the event; later ones still get it.
    engine::RefPtr<Event> keepEvent(event);
    RegistrationList& list = *found;
    // Registrations appended during the walk lie past `count` and are not called; the list
    // is never compacted while a walk runs, so indexes stay valid.
    const size_t count = list.size();
    ++_dispatchDepth;
    for (size_t i = 0; i < count && !_destroyRequested; ++i) {
        Registration* r = list[i].get();
        if (!r->removed) {
            r->invoke(*r, event);
        }
    }
    if (--_dispatchDepth == 0 && _destroyRequested) {
        auto last = std::move(_keptUntilUnwound); // This centre goes with `last`.
        return;
    }
    if (_dirty) {
        compact();
    }
}

size_t EventCenter::getObserverCount() const {
    size_t n = 0;
    for (const auto& [cls, list] : _registrations) {
        n += static_cast<size_t>(
            std::count_if(list.begin(), list.end(), [](const auto& r) { return !r->removed; }));
    }
    return n;
}

void EventCenter::compact() {
    if (_dispatchDepth > 0 || !_dirty) {
        return;
    }
    for (auto& [cls, list] : _registrations) {
        std::erase_if(list, [](const auto& r) { return r->removed; });
    }
    _dirty = false;
}

} // namespace Event_NS
