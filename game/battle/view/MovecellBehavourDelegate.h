#pragma once

#include "game/battle/model/BattleModelTypes.h"

namespace engine {
class Node;
}
class MovecellBehavour;
class Grid;

// What a movable cell's view asks of the board that shows it (the battle scene).
class MovecellBehavourDelegate {
public:
    virtual ~MovecellBehavourDelegate() = default;
    // Whether touches on cells count now (the battle's control is open).
    virtual bool getIfHandleCellTouch() = 0;
    virtual void onCellUnselected(MovecellBehavour* view) = 0;
    virtual void onCellSelected(MovecellBehavour* view) = 0;
    virtual void onCellMoveToGrid(MovecellBehavour* view, const GridPos& gridPosition) = 0;
    // The view's queue ran empty (or the view left the screen): the process need not wait.
    virtual void onCellActionsOver(MovecellBehavour* view) = 0;
    // A new cell has reached its generator grid: the next one of the column may enter.
    virtual void onNewCellDropedToGeneratorGrid(MovecellBehavour* view, Grid* generator) = 0;
    // The layer a view's own effects (a fruit's juice) are added to, or null for none.
    virtual engine::Node* getEffectLayer() = 0;
};
