#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// A battle is over for good (no second chance taken): the flow shows its result panel.
class FightProcessOverEvent : public Event_NS::Event {
public:
    static engine::RefPtr<FightProcessOverEvent> create(bool isWin) {
        return engine::makeAutoreleased<FightProcessOverEvent>(isWin);
    }
    explicit FightProcessOverEvent(bool isWin) : _isWin(isWin) {}

    bool getIsWin() const { return _isWin; }
    void handle() override {}

private:
    bool _isWin;
};
