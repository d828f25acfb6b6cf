#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The time limit of the level ran out. Nothing changes in its handling; the battle process
// listens and goes to the limit check.
class BattleTImeOverEvent : public Event_NS::Event {
public:
    static RefPtr<BattleTImeOverEvent> create();

    BattleTImeOverEvent();
    ~BattleTImeOverEvent() override;

    void handle() override;
};
