#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// The whole seconds left until the next energy point; the map shows it as a countdown.
class PlayerEnergyTimerChangeEvent : public Event_NS::Event {
public:
    static engine::RefPtr<PlayerEnergyTimerChangeEvent> create(int remainderSecond);
    explicit PlayerEnergyTimerChangeEvent(int remainderSecond)
        : _remainderSecond(remainderSecond) {}

    int getRemainderSecond() const { return _remainderSecond; }
    void handle() override {}

private:
    int _remainderSecond;
};
