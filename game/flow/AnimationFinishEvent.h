#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// The story has played its last act.
class AnimationFinishEvent : public Event_NS::Event {
public:
    static engine::RefPtr<AnimationFinishEvent> create() {
        return engine::makeAutoreleased<AnimationFinishEvent>();
    }
    void handle() override {}
};
