#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The player enters a battle: it costs energy unless a buff gives unlimited energy.
class BattleEnterBattleEvent : public Event_NS::Event {
public:
    static constexpr int kUnlimitedEnergyBuff = 1;
    static RefPtr<BattleEnterBattleEvent> create();

    BattleEnterBattleEvent();
    ~BattleEnterBattleEvent() override;

    void handle() override;
};
