#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The battle waits for the player's next move.
class BattleWaitMoveEvent : public Event_NS::Event {
public:
    static RefPtr<BattleWaitMoveEvent> create();

    BattleWaitMoveEvent();
    ~BattleWaitMoveEvent() override;

    void handle() override;
};
