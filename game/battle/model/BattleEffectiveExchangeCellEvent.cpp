/*
 * Raises the current battle's used-move count by one when handled, for example from 4 to 5; it
 * carries no data and does nothing when no battle exists.
 */
#include "game/battle/model/BattleEffectiveExchangeCellEvent.h"

#include "game/battle/model/Battle.h"

BattleEffectiveExchangeCellEvent::BattleEffectiveExchangeCellEvent() = default;

BattleEffectiveExchangeCellEvent::~BattleEffectiveExchangeCellEvent() = default;

RefPtr<BattleEffectiveExchangeCellEvent> BattleEffectiveExchangeCellEvent::create() {
    return engine::makeAutoreleased<BattleEffectiveExchangeCellEvent>();
}

void BattleEffectiveExchangeCellEvent::handle() {
    if (Battle* battle = Battle::getInstance()) {
        battle->setMovesUsed(battle->getMovesUsed() + 1);
    }
}
