#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The battle process changes state (0 not started, 1 playing, 2 harvest time, 3 lost, 4 won).
class BattleStateChangeEvent : public Event_NS::Event {
public:
    static RefPtr<BattleStateChangeEvent> create(int state);

    explicit BattleStateChangeEvent(int state);
    ~BattleStateChangeEvent() override;

    int getState() const { return _state; }
    int getPreState() const { return _preState; }

    void handle() override;

private:
    int _state = 0;
    int _preState = 0;
};
