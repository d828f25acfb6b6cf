#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// One fall, slide or pass through a portal: the from-grid's cell moves into the to-grid.
class BattleCellMoveEvent : public Event_NS::Event {
public:
    static RefPtr<BattleCellMoveEvent> create(Grid* fromGrid, Grid* toGrid);

    BattleCellMoveEvent(Grid* fromGrid, Grid* toGrid);
    ~BattleCellMoveEvent() override;

    Grid* getFromGrid() const { return _fromGrid; }
    Grid* getToGrid() const { return _toGrid; }

    void handle() override;

private:
    Grid* _fromGrid = nullptr;
    Grid* _toGrid = nullptr;
};
