/*
 * Signals by its arrival alone: the event carries no data, and handle() changes nothing on the
 * board.
 */
#include "game/battle/model/BattleNoMoveableCellEvent.h"

BattleNoMoveableCellEvent::BattleNoMoveableCellEvent() = default;

BattleNoMoveableCellEvent::~BattleNoMoveableCellEvent() = default;

RefPtr<BattleNoMoveableCellEvent> BattleNoMoveableCellEvent::create() {
    return engine::makeAutoreleased<BattleNoMoveableCellEvent>();
}

void BattleNoMoveableCellEvent::handle() {}
