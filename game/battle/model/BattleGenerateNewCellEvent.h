/*
 * Declares an event that shares ownership of the new cell, keeping it alive until it is placed,
 * while the grid is only borrowed and must outlive the event.
 */
#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A generator grid made a new cell.
class BattleGenerateNewCellEvent : public Event_NS::Event {
public:
    static RefPtr<BattleGenerateNewCellEvent> create(MoveableCell* cell, Grid* grid);

    BattleGenerateNewCellEvent(MoveableCell* cell, Grid* grid);
    ~BattleGenerateNewCellEvent() override;

    MoveableCell* getCell() const { return _cell.get(); }
    Grid* getGrid() const { return _grid; }

    void handle() override;

private:
    RefPtr<MoveableCell> _cell;
    Grid* _grid = nullptr;
};
