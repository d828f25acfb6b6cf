/*
 * Ends the battle for the player's record: a win passes on the score, a loss reports nothing.
 */
#include "game/battle/flow/BattleOverEvent.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleSeams.h"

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
    // Without a current battle the win is still reported, with score 0.
    BattleSeams::levelWin(battle ? battle->getScore() : 0);
}
