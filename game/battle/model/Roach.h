#pragma once

#include "game/battle/model/LockContainer.h"
#include "game/core/EventObserver.h"

class BattleResetBlocksEvent;

// A cockroach: it locks its fruit and keeps it out of lines, and walks onto a neighbouring
// fruit in every obstacles' turn when it can.
class Roach : public LockContainer, public Event_NS::EventObserver {
public:
    static constexpr unsigned kElementId = 2120;

    Roach();
    ~Roach() override;

    bool getGroupJoinable() const override { return false; }
    bool getNeedResetPerRound() const override { return true; }

    void onResetBlocksEventHappened(BattleResetBlocksEvent* event);
};
