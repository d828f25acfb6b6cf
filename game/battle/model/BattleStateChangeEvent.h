#pragma once

#include "game/battle/model/Battle.h"
#include "game/core/Event.h"

// The battle process changes state (0 not started, 1 playing, 2 harvest time, 3 lost, 4 won).
class BattleStateChangeEvent : public Event_NS::Event {
public:
    static RefPtr<BattleStateChangeEvent> create(Battle::BattleState state);

    explicit BattleStateChangeEvent(Battle::BattleState state);
    ~BattleStateChangeEvent() override;

    Battle::BattleState getState() const { return _state; }
    Battle::BattleState getPreState() const { return _preState; }

    void handle() override;

private:
    Battle::BattleState _state;
    Battle::BattleState _preState = Battle::kNotStarted;
};
