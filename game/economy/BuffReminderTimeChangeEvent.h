#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// A running buff's whole-second count moved; carries the seconds left.
class BuffReminderTimeChangeEvent : public Event_NS::Event {
public:
    static engine::RefPtr<BuffReminderTimeChangeEvent> create(float remainderSecound);
    explicit BuffReminderTimeChangeEvent(float remainderSecound)
        : _remainderSecound(remainderSecound) {}

    float getRemainderSecound() const { return _remainderSecound; }
    void handle() override {}

private:
    float _remainderSecound;
};
