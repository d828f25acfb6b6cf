#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// A panel that paused a timed battle has closed: the battle eject layer answers with its
// resume countdown.
class PauseEvent : public Event_NS::Event {
public:
    static engine::RefPtr<PauseEvent> create();
    PauseEvent() = default;

    void handle() override {}
};
