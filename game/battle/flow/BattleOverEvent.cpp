/*
 * Passes a won battle's current score to its host as a level win; a lost battle, or a win whose
 * battle instance is gone, leaves the host untouched.
 */
#include "game/battle/flow/BattleOverEvent.h"

#include "engine/base/Log.h"
#include "game/battle/model/BattleHost.h"

BattleOverEvent::BattleOverEvent(bool isWin) : _isWin(isWin) {}

BattleOverEvent::~BattleOverEvent() = default;

RefPtr<BattleOverEvent> BattleOverEvent::create(bool isWin) {
    return engine::makeAutoreleased<BattleOverEvent>(isWin);
}

void BattleOverEvent::handle() {
    if (!_isWin) {
        return;
    }
    Battle* battle = Battle::getInstance();
    if (!battle) {
        ORCHARD_LOGW("BattleEvents", "a won battle that is gone: nothing recorded");
        return;
    }
    battle->getHost().levelWin(battle->getScore());
}
