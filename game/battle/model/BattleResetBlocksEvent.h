/*
 * Declares an event without fields, so one instance tells a receiver nothing that another doesn't.
 */
#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The obstacles' turn: every cockroach walks.
class BattleResetBlocksEvent : public Event_NS::Event {
public:
    static RefPtr<BattleResetBlocksEvent> create();

    BattleResetBlocksEvent();
    ~BattleResetBlocksEvent() override;

    void handle() override;
};
