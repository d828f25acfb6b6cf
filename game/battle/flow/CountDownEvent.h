#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// A time-limited battle is about to start: the battle's eject layer plays its count-down and
// then lets play begin.
class CountDownEvent : public Event_NS::Event {
public:
    static engine::RefPtr<CountDownEvent> create();
    CountDownEvent() = default;

    void handle() override {}
};
