/*
 * Answers the battle process by passing each question to a Level, to its target or to its limit.
 * Nothing is cached, so an answer holds for the moment it is asked. The level, its target and its
 * limit must all exist, as they are used directly.
 */
#include "game/battle/flow/LevelBattleRules.h"

#include "game/battle/model/Level.h"
#include "game/battle/model/LevelLimitMovement.h"
#include "game/battle/model/LevelTarget.h"
#include "game/battle/model/MoveableCell.h"

RefPtr<LevelBattleRules> LevelBattleRules::create(Level* level) {
    return engine::makeAutoreleased<LevelBattleRules>(level);
}

int LevelBattleRules::getLevelId() const {
    return _level->getLevelId();
}

int LevelBattleRules::getTargetType() const {
    return _level->getLevelTarget()->getType();
}

int LevelBattleRules::getLimitType() const {
    return _level->getLevelLimit()->getType();
}

bool LevelBattleRules::getIsTargetComplete() const {
    return _level->getLevelTarget()->getIsTargetComplete();
}

bool LevelBattleRules::getIsOutOfLimit() const {
    return _level->getLevelLimit()->getIsOutOfLimit();
}

// Steps are counted only by a movement limit. For another kind of limit the cast gives null and
// the answer is 0, so 0 alone does not mean that the moves have run out; getIsOutOfLimit() tells
// that.
int LevelBattleRules::getReminderStep() const {
    auto* moves = dynamic_cast<LevelLimitMovement*>(_level->getLevelLimit());
    return moves ? moves->getReminderStep() : 0;
}

RefPtr<Grid> LevelBattleRules::getGrid(const Vec2& position) {
    return _level->getGrid(position);
}

void LevelBattleRules::getGate(Grid* grid) {
    _level->getGate(grid);
}

void LevelBattleRules::getBlocks(Grid* grid) {
    _level->getBlocks(grid);
}

RefPtr<MoveableCell> LevelBattleRules::getInitalMoveCell(const Vec2& position) {
    return _level->getInitalMoveCell(position);
}
