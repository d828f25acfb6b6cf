#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// The player enters the battle of a level (from the map or a result panel).
class EnterFightEvent : public Event_NS::Event {
public:
    static engine::RefPtr<EnterFightEvent> create(int levelId) {
        return engine::makeAutoreleased<EnterFightEvent>(levelId);
    }
    explicit EnterFightEvent(int levelId) : _levelId(levelId) {}

    int getLevelId() const { return _levelId; }
    void handle() override {}

private:
    int _levelId;
};
