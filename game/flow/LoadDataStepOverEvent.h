#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// Everything the game needs is loaded: the cover may let the player start.
class LoadDataStepOverEvent : public Event_NS::Event {
public:
    static engine::RefPtr<LoadDataStepOverEvent> create() {
        return engine::makeAutoreleased<LoadDataStepOverEvent>();
    }
    void handle() override {}
};
