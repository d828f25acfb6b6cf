/*
 * Signals that the fruits were shuffled; the empty handler moves nothing, so the shuffle is done
 * elsewhere.
 */
#include "game/battle/flow/BattleRerangeFruitsEvent.h"

BattleRerangeFruitsEvent::BattleRerangeFruitsEvent() = default;

BattleRerangeFruitsEvent::~BattleRerangeFruitsEvent() = default;

RefPtr<BattleRerangeFruitsEvent> BattleRerangeFruitsEvent::create() {
    return engine::makeAutoreleased<BattleRerangeFruitsEvent>();
}

void BattleRerangeFruitsEvent::handle() {}
