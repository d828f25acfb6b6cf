#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// The cover has finished its opening animation.
class CoverAnimationDoneEvent : public Event_NS::Event {
public:
    static engine::RefPtr<CoverAnimationDoneEvent> create() {
        return engine::makeAutoreleased<CoverAnimationDoneEvent>();
    }
    void handle() override {}
};
