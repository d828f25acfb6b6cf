#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The fruits were shuffled; their views move to their new grids.
class BattleRerangeFruitsEvent : public Event_NS::Event {
public:
    static RefPtr<BattleRerangeFruitsEvent> create();

    BattleRerangeFruitsEvent();
    ~BattleRerangeFruitsEvent() override;

    void handle() override;
};
