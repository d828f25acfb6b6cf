#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// One more move used: a swap that matched, a combination, or a remaining move converted at the end.
class BattleEffectiveExchangeCellEvent : public Event_NS::Event {
public:
    static RefPtr<BattleEffectiveExchangeCellEvent> create();

    BattleEffectiveExchangeCellEvent();
    ~BattleEffectiveExchangeCellEvent() override;

    void handle() override;
};
