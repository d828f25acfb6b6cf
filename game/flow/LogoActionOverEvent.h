#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// The logo scene has shown its logos: the launch moves on to the cover.
class LogoActionOverEvent : public Event_NS::Event {
public:
    static engine::RefPtr<LogoActionOverEvent> create() {
        return engine::makeAutoreleased<LogoActionOverEvent>();
    }
    void handle() override {}
};
