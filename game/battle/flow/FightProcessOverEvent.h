#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// A battle has ended for the game flow: won, or lost without (or after refusing) a second
// chance. The game flow answers it with the result panels.
class FightProcessOverEvent : public Event_NS::Event {
public:
    static engine::RefPtr<FightProcessOverEvent> create(bool isWin);
    explicit FightProcessOverEvent(bool isWin) : _isWin(isWin) {}

    void handle() override {}
    bool getIsWin() const { return _isWin; }

private:
    bool _isWin;
};
