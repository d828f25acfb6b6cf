#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

class Roach;

// A cockroach walks onto a neighbouring grid, locking its fruit and freeing the one it left.
class BattleRoachMoveEvent : public Event_NS::Event {
public:
    static RefPtr<BattleRoachMoveEvent> create(Roach* roach, Grid* grid);

    BattleRoachMoveEvent(Roach* roach, Grid* grid);
    ~BattleRoachMoveEvent() override;

    Roach* getRoach() const { return _roach.get(); }
    Grid* getGrid() const { return _grid; }
    Grid* getFromGrid() const { return _fromGrid; }

    void handle() override;

private:
    RefPtr<Roach> _roach;
    Grid* _grid = nullptr;
    Grid* _fromGrid = nullptr;
};
