/*
 * Places a ready-made cell on its grid when handled; the cell is chosen by whoever creates the
 * event, and if either the cell or the grid is null the board stays unchanged.
 */
#include "game/battle/model/BattleGenerateNewCellEvent.h"

#include "game/battle/model/Grid.h"
#include "game/battle/model/MoveableCell.h"

BattleGenerateNewCellEvent::BattleGenerateNewCellEvent(MoveableCell* cell, Grid* grid)
    : _cell(cell), _grid(grid) {}

BattleGenerateNewCellEvent::~BattleGenerateNewCellEvent() = default;

RefPtr<BattleGenerateNewCellEvent> BattleGenerateNewCellEvent::create(MoveableCell* cell,
                                                                      Grid* grid) {
    return engine::makeAutoreleased<BattleGenerateNewCellEvent>(cell, grid);
}

void BattleGenerateNewCellEvent::handle() {
    if (_cell && _grid) {
        _grid->setCell(_cell);
    }
}
