#pragma once

namespace Event_NS {

// Base of every object that observes events: its registrations go with it when it is
// destroyed, so no callback can reach a dead observer.
class EventObserver {
public:
    EventObserver() = default;
    EventObserver(const EventObserver&) = delete;
    EventObserver& operator=(const EventObserver&) = delete;

protected:
    ~EventObserver();
};

} // namespace Event_NS
