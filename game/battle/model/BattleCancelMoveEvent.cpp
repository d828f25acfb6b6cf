/*
 * Undoes a swap by raising one more exchange event for the same two grids.
 */
#include "game/battle/model/BattleCancelMoveEvent.h"

#include "game/battle/model/BattleExchangeCellEvent.h"

BattleCancelMoveEvent::BattleCancelMoveEvent(Grid* moveGrid1, Grid* moveGrid2)
    : _moveGrid1(moveGrid1), _moveGrid2(moveGrid2) {}

BattleCancelMoveEvent::~BattleCancelMoveEvent() = default;

RefPtr<BattleCancelMoveEvent> BattleCancelMoveEvent::create(Grid* moveGrid1, Grid* moveGrid2) {
    return engine::makeAutoreleased<BattleCancelMoveEvent>(moveGrid1, moveGrid2);
}

void BattleCancelMoveEvent::handle() {
    // Exchanging a pair twice restores it: A, B becomes B, A and then A, B again.
    BattleExchangeCellEvent::create(_moveGrid1, _moveGrid2)->happen();
}
