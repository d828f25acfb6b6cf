/*
 * Carries no data, and its handle() moves no block: the event itself is the signal.
 */
#include "game/battle/model/BattleResetBlocksEvent.h"

BattleResetBlocksEvent::BattleResetBlocksEvent() = default;

BattleResetBlocksEvent::~BattleResetBlocksEvent() = default;

RefPtr<BattleResetBlocksEvent> BattleResetBlocksEvent::create() {
    return engine::makeAutoreleased<BattleResetBlocksEvent>();
}

void BattleResetBlocksEvent::handle() {}
