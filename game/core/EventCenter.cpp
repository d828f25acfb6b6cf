#include "game/core/EventCenter.h"

#include "engine/base/RefPtr.h"

#include <algorithm>

namespace Event_NS {

namespace {
EventCenter* s_center = nullptr;
}

EventObserver::~EventObserver() {
    if (EventCenter* center = EventCenter::getExistingInstance()) {
        center->removeAllObserver(this);
    }
}

EventCenter* EventCenter::getInstance() {
    if (!s_center) {
        s_center = new EventCenter;
    }
    return s_center;
}

EventCenter* EventCenter::getExistingInstance() {
    return s_center;
}

void EventCenter::destoryInstance() {
    EventCenter* center = s_center;
    s_center = nullptr;
    if (center) {
        center->release();
    }
}

EventCenter::~EventCenter() = default;

void EventCenter::addObserver(EventObserver* target, std::type_index eventClass,
                              Callback callback) {
    if (!target || hasObserver(target, eventClass)) {
        return;
    }
    _registrations[eventClass].push_back(
        std::make_unique<Registration>(Registration{target, std::move(callback)}));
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

void EventCenter::onEventHappened(Event* event) {
    auto it = _registrations.find(typeid(*event));
    if (it == _registrations.end()) {
        return;
    }
    engine::RefPtr<EventCenter> keepAlive(this);
    engine::RefPtr<Event> keepEvent(event);
    RegistrationList& list = it->second;
    // Registrations appended during the walk lie past `count` and are not called; the list
    // is never compacted while a walk runs, so indexes stay valid.
    const size_t count = list.size();
    ++_dispatchDepth;
    for (size_t i = 0; i < count; ++i) {
        Registration* r = list[i].get();
        if (!r->removed) {
            r->callback(event);
        }
    }
    --_dispatchDepth;
    compact();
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
