#pragma once

#include "game/core/EventCenter.h"
#include "game/core/EventObserver.h"

#include <functional>

// Observes events for a step that must keep listening across its own transitions (a step's
// own registrations go when it moves on); the registrations go with the watcher.
class FlowEventWatcher : public Event_NS::EventObserver {
public:
    template <typename E>
    void watch(std::function<void(E*)> callback) {
        Event_NS::EventCenter::getInstance()->addObserver<E>(this, std::move(callback));
    }
};
