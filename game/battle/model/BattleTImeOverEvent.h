#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The time of a time-limited level ran out. The battle process ends the attempt on it.
class BattleTImeOverEvent : public Event_NS::Event {
public:
    static RefPtr<BattleTImeOverEvent> create();

    BattleTImeOverEvent();
    ~BattleTImeOverEvent() override;

    void handle() override;
};
