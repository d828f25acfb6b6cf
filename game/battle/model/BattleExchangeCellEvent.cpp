/*
 * Swaps the cells of two grids when handled, and does nothing while either grid is null, as after
 * default construction.
 */
#include "game/battle/model/BattleExchangeCellEvent.h"

#include "game/battle/model/Grid.h"
#include "game/battle/model/MoveableCell.h"

BattleExchangeCellEvent::BattleExchangeCellEvent() = default;

BattleExchangeCellEvent::BattleExchangeCellEvent(Grid* moveGrid1, Grid* moveGrid2)
    : _moveGrid1(moveGrid1), _moveGrid2(moveGrid2) {}

BattleExchangeCellEvent::~BattleExchangeCellEvent() = default;

RefPtr<BattleExchangeCellEvent> BattleExchangeCellEvent::create(Grid* moveGrid1, Grid* moveGrid2) {
    return engine::makeAutoreleased<BattleExchangeCellEvent>(moveGrid1, moveGrid2);
}

void BattleExchangeCellEvent::handle() {
    if (!_moveGrid1 || !_moveGrid2) {
        return;
    }
    // Both cells are held before either grid changes, so the first setCell() cannot release the
    // cell that the second grid is about to receive.
    RefPtr<MoveableCell> cell1(_moveGrid1->getCell());
    RefPtr<MoveableCell> cell2(_moveGrid2->getCell());
    _moveGrid1->setCell(cell2);
    _moveGrid2->setCell(cell1);
}
