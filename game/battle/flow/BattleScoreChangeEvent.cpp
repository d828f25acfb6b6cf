/*
 * Adds a score, already multiplied by the combo, to the running battle's total, if there is one.
 */
#include "game/battle/flow/BattleScoreChangeEvent.h"

#include "game/battle/model/Battle.h"

namespace {
// Every score is multiplied by the combo in force when it is made.
int comboNow() {
    Battle* battle = Battle::getInstance();
    return battle ? battle->getCombo() : 1;
}
} // namespace

// The combo is read here, not in handle, so a later combo change does not alter the amount: 60 at
// combo 3 is stored as 180.
BattleScoreChangeEvent::BattleScoreChangeEvent(int changeScore, Grid* centerGrid)
    : _changeScore(changeScore * comboNow()), _centerGrid(centerGrid) {}

BattleScoreChangeEvent::~BattleScoreChangeEvent() = default;

RefPtr<BattleScoreChangeEvent> BattleScoreChangeEvent::create(int changeScore, Grid* centerGrid) {
    return engine::makeAutoreleased<BattleScoreChangeEvent>(changeScore, centerGrid);
}

void BattleScoreChangeEvent::handle() {
    if (Battle* battle = Battle::getInstance()) {
        battle->setScore(battle->getScore() + _changeScore);
    }
}
