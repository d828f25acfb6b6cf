/*
 * Compares the battle's count of used moves with a maximum that a relive can raise. The check runs
 * on each effective exchange event, between onLevelStart and onLevelFinish.
 */
#include "game/battle/model/LevelLimitMovement.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleEffectiveExchangeCellEvent.h"
#include "game/core/EventCenter.h"

#include <climits>

namespace {
// Without a battle no move counts as used.
int movesUsed() {
    Battle* battle = Battle::getInstance();
    return battle ? battle->getMovesUsed() : 0;
}
} // namespace

LevelLimitMovement::LevelLimitMovement(int moves)
    : LevelLimit(kMovement), _moves(moves), _maxMoves(moves) {}

LevelLimitMovement::~LevelLimitMovement() = default;

void LevelLimitMovement::onLevelStart() {
    _maxMoves = _moves;
    Event_NS::EventCenter::getInstance()->addObserver(
        this, &LevelLimitMovement::onBattleEffectiveExchangeCellEventHappened);
}

void LevelLimitMovement::onLevelFinish() {
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
    setIsOutOfLimit(false);
    _maxMoves = _moves;
}

// Raises the maximum and leaves the used count alone: 20 of 20 used becomes 20 of 25, so 5 remain.
// The sum is capped at INT_MAX instead of overflowing.
void LevelLimitMovement::relive() {
    setIsOutOfLimit(false);
    _maxMoves = _maxMoves > INT_MAX - kReliveMoves ? INT_MAX : _maxMoves + kReliveMoves;
}

int LevelLimitMovement::getReminderStep() const {
    return _maxMoves - movesUsed();
}

void LevelLimitMovement::onBattleEffectiveExchangeCellEventHappened(
    BattleEffectiveExchangeCellEvent*) {
    if (movesUsed() >= _maxMoves) {
        setIsOutOfLimit(true);
    }
}
