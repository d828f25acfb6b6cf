#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// The map scene has been entered; map lessons may start. The map posts it; it lives with the
// tutorial, the lowest layer that listens.
class EnterMainSceneEvent : public Event_NS::Event {
public:
    static engine::RefPtr<EnterMainSceneEvent> create() {
        return engine::makeAutoreleased<EnterMainSceneEvent>();
    }
    void handle() override {}
};
