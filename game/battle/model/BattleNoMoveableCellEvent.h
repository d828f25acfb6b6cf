#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The board has no possible move (reported once per dead board).
class BattleNoMoveableCellEvent : public Event_NS::Event {
public:
    static RefPtr<BattleNoMoveableCellEvent> create();

    BattleNoMoveableCellEvent();
    ~BattleNoMoveableCellEvent() override;

    void handle() override;
};
