/*
 * Handling this event does nothing by itself and it carries no data; it only marks a moment.
 */
#include "game/battle/model/BattleWaitMoveEvent.h"

BattleWaitMoveEvent::BattleWaitMoveEvent() = default;

BattleWaitMoveEvent::~BattleWaitMoveEvent() = default;

RefPtr<BattleWaitMoveEvent> BattleWaitMoveEvent::create() {
    return engine::makeAutoreleased<BattleWaitMoveEvent>();
}

void BattleWaitMoveEvent::handle() {}
