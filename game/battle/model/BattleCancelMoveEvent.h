/*
 * Names the two grids whose swap is to be undone, and keeps them readable after handling.
 */
#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A swap that made no match is swapped back.
class BattleCancelMoveEvent : public Event_NS::Event {
public:
    static RefPtr<BattleCancelMoveEvent> create(Grid* moveGrid1, Grid* moveGrid2);

    BattleCancelMoveEvent(Grid* moveGrid1, Grid* moveGrid2);
    ~BattleCancelMoveEvent() override;

    Grid* getMoveGrid1() const { return _moveGrid1; }
    Grid* getMoveGrid2() const { return _moveGrid2; }

    void handle() override;

private:
    // Plain pointers that keep no grid alive; the battle's grid table holds the references.
    Grid* _moveGrid1 = nullptr;
    Grid* _moveGrid2 = nullptr;
};
