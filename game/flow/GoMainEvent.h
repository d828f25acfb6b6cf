#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// The player leaves for the map (from the cover, a battle or a result panel).
class GoMainEvent : public Event_NS::Event {
public:
    static engine::RefPtr<GoMainEvent> create() { return engine::makeAutoreleased<GoMainEvent>(); }
    void handle() override {}
};
