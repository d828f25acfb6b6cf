/*
 * Collects two neighbouring cells and turns them into one exchange event. The first accepted touch
 * stores a cell; the next one completes the pair or, when it is not a neighbour, becomes the new
 * first choice. A drag is turned into a touch on the cell under it and follows the same path. Both
 * choices are cleared after an attempt, whether the action was allowed or not.
 */
#include "game/battle/model/BattleControlExchange.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/Grid.h"

#include <cmath>

namespace {

bool areNeighbours(const MoveableCell* a, const MoveableCell* b) {
    const Vec2 p = a->getPosition();
    const Vec2 q = b->getPosition();
    // Neighbours share a side: (2, 3) and (3, 3) pass, (2, 3) and (3, 4) do not.
    return (p.y == q.y && std::fabs(p.x - q.x) == 1.0f) ||
           (p.x == q.x && std::fabs(p.y - q.y) == 1.0f);
}

} // namespace

BattleControlExchange::BattleControlExchange() : BattleControl(kExchange) {}

BattleControlExchange::~BattleControlExchange() = default;

void BattleControlExchange::onCellSelected(MoveableCell* cell) {
    // The touch may send an event, so this control stays alive until the call ends even if it is
    // replaced meanwhile.
    RefPtr<BattleControl> keepAlive(this);
    dropStaleSelection();
    if (!isTouchable(cell)) {
        return;
    }
    if (!_firstCell) {
        if (isTouchAllowed(cell)) {
            selectFirst(cell);
        }
        return;
    }
    // A second cell is set only while an exchange is being sent. Touching the first cell again
    // leaves it selected.
    if (_secondCell || cell == _firstCell.get() || !isTouchAllowed(cell)) {
        return;
    }
    if (!areNeighbours(_firstCell, cell)) {
        notifyUnselected(_firstCell->getGrid());
        selectFirst(cell);
        return;
    }
    _secondCell = cell;
    notifySelected(cell->getGrid());
    sendExchangeEvent();
}

void BattleControlExchange::onCellMoveToGridPos(MoveableCell* cell, const GridPos& position) {
    Battle* battle = Battle::getInstance();
    Grid* grid = battle ? battle->getGridAt(position) : nullptr;
    // Only the selected first cell can be dragged. While it is still over its own grid,
    // onCellSelected gets the first cell again and ignores it.
    if (grid && grid->getCell() && cell && cell == _firstCell.get()) {
        onCellSelected(grid->getCell());
    }
}

void BattleControlExchange::selectFirst(MoveableCell* cell) {
    _firstCell = cell;
    notifySelected(cell->getGrid());
}

void BattleControlExchange::sendExchangeEvent() {
    Grid* grid1 = _firstCell->getGrid();
    Grid* grid2 = _secondCell->getGrid();
    if (isActionAllowed(grid1->getPosition(), grid2->getPosition(), kExchange)) {
        // Closed before the event, so that isTouchable refuses touches that arrive while the board
        // changes.
        setIsControlOpenning(false);
        BattleUseExchangeEvent::create(grid1, grid2)->happen();
    }
    // After the swap each cell stands on the other's grid.
    notifyUnselected(_secondCell->getGrid());
    notifyUnselected(_firstCell->getGrid());
    _firstCell = nullptr;
    _secondCell = nullptr;
}

void BattleControlExchange::dropStaleSelection() {
    if (_firstCell && !isOnItsGrid(_firstCell)) {
        _firstCell = nullptr;
    }
}
