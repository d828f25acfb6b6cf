/*
 * Moves the cell of one grid into another and leaves the source empty; if either grid is missing,
 * nothing moves.
 */
#include "game/battle/model/BattleCellMoveEvent.h"

#include "game/battle/model/Grid.h"
#include "game/battle/model/MoveableCell.h"

BattleCellMoveEvent::BattleCellMoveEvent(Grid* fromGrid, Grid* toGrid)
    : _fromGrid(fromGrid), _toGrid(toGrid) {}

BattleCellMoveEvent::~BattleCellMoveEvent() = default;

RefPtr<BattleCellMoveEvent> BattleCellMoveEvent::create(Grid* fromGrid, Grid* toGrid) {
    return engine::makeAutoreleased<BattleCellMoveEvent>(fromGrid, toGrid);
}

void BattleCellMoveEvent::handle() {
    if (!_fromGrid || !_toGrid) {
        return;
    }
    // A reference of its own keeps the cell alive while the two grids change what they hold.
    RefPtr<MoveableCell> cell(_fromGrid->getCell());
    _toGrid->setCell(cell);
    _fromGrid->setCell(nullptr);
}
