/*
 * Delivers named notifications to registered callbacks and tolerates changes to the list during
 * delivery. Observers are shared pointers, so a posting snapshot sees a removal at once through
 * the common removed flag. _posting counts nested posts, and marked entries are erased when it is
 * back at zero.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

namespace {
NotificationCenter* s_instance = nullptr;
}

NotificationCenter* NotificationCenter::getInstance() {
    if (!s_instance) {
        s_instance = new NotificationCenter;
    }
    return s_instance;
}

void NotificationCenter::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void NotificationCenter::addObserver(void* target, const std::string& name, Callback callback) {
    if (!target) {
        return;
    }
    for (const auto& o : _observers) {
        // A second registration for the same target and name is ignored and the first callback
        // stays. Entries marked removed do not count, so a target can register again during
        // delivery.
        if (!o->removed && o->target == target && o->name == name) {
            return;
        }
    }
    _observers.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(void* target, const std::string& name) {
    for (auto& o : _observers) {
        if (o->target == target && o->name == name) {
            o->removed = true;
        }
    }
    compact();
}

void NotificationCenter::removeAllObservers(void* target) {
    for (auto& o : _observers) {
        if (o->target == target) {
            o->removed = true;
        }
    }
    compact();
}

void NotificationCenter::postNotification(const std::string& name, Ref* sender) {
    // Observers added by a callback are not in this copy and first hear the next post; the copy
    // also keeps a callback alive while it runs.
    auto snapshot = _observers;
    ++_posting;
    for (const auto& o : snapshot) {
        if (!o->removed && o->name == name) {
            o->callback(sender);
        }
    }
    --_posting;
    compact();
}

size_t NotificationCenter::getObserverCount() const {
    return static_cast<size_t>(std::count_if(_observers.begin(), _observers.end(),
                                             [](const auto& o) { return !o->removed; }));
}

void NotificationCenter::compact() {
    // A post inside a callback raises the count to 2, and its own compact() sees 1 and erases
    // nothing.
    if (_posting == 0) {
        std::erase_if(_observers, [](const auto& o) { return o->removed; });
    }
}

} // namespace engine
