/*
 * Answers a battle's questions from one level and passes the battle's results on to the rest of
 * the game. Board, target and limit calls go straight to the level, and those that suit a single
 * kind of target or limit do nothing for the others. Running the battle is left to BattleFlow,
 * once startBattle has tied the level to it. Item changes and wins leave as events, so the host
 * itself alters no saved record.
 */
#include "game/battle/flow/LevelBattleHost.h"

#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/LevelLimitMovement.h"
#include "game/battle/model/LevelLimitTime.h"
#include "game/battle/model/LevelTargetKillBug.h"
#include "game/battle/model/MoveableCell.h"
#include "game/core/ThirdManager.h"
#include "game/economy/PlayerItemCountChangeEvent.h"
#include "game/economy/PlayerLevelWinEvent.h"

#include <string>

RefPtr<LevelBattleHost> LevelBattleHost::create(Level* level,
                                                std::unique_ptr<BattleTeachGate> teachGate) {
    return engine::makeAutoreleased<LevelBattleHost>(level, std::move(teachGate));
}

int LevelBattleHost::getLevelId() const {
    return _level->getLevelId();
}

LevelTarget::LevelTargetType LevelBattleHost::getTargetType() const {
    return _level->getLevelTarget()->getType();
}

LevelLimit::LevelLimitType LevelBattleHost::getLimitType() const {
    return _level->getLevelLimit()->getType();
}

bool LevelBattleHost::getIsTargetComplete() const {
    return _level->getLevelTarget()->getIsTargetComplete();
}

bool LevelBattleHost::getIsOutOfLimit() const {
    return _level->getLevelLimit()->getIsOutOfLimit();
}

int LevelBattleHost::getReminderStep() const {
    auto* moves = dynamic_cast<LevelLimitMovement*>(_level->getLevelLimit());
    // A level without a move limit also answers 0, so 0 alone does not mean that the moves have
    // run out; getLimitType tells the cases apart.
    return moves ? moves->getReminderStep() : 0;
}

RefPtr<Grid> LevelBattleHost::getGrid(const Vec2& position) {
    return _level->getGrid(position);
}

void LevelBattleHost::getGate(Grid* grid) {
    // The returned gate can be ignored, because the level has already put it on the grid.
    _level->getGate(grid);
}

void LevelBattleHost::getBlocks(Grid* grid) {
    _level->getBlocks(grid);
}

RefPtr<MoveableCell> LevelBattleHost::getInitalMoveCell(const Vec2& position) {
    return _level->getInitalMoveCell(position);
}

RefPtr<MoveableCell> LevelBattleHost::getNextRefreshMovecell() {
    return _level->getNextRefreshMovecell();
}

int LevelBattleHost::getRandomFruitColor() {
    return _level->getRandomFruitColor();
}

int LevelBattleHost::getStarByScore(int score) const {
    return _level->getStarByScore(score);
}

void LevelBattleHost::onBugExpeled(Bug* bug) {
    // Only a bug-killing target counts expelled bugs; with any other target the call has no
    // effect.
    if (auto* target = dynamic_cast<LevelTargetKillBug*>(_level->getLevelTarget())) {
        target->onBugExpeled(bug);
    }
}

void LevelBattleHost::plusLevelTime(float seconds) {
    if (auto* time = dynamic_cast<LevelLimitTime*>(_level->getLevelLimit())) {
        time->plusTime(seconds);
    }
}

void LevelBattleHost::startBattle(Battle& battle) {
    // Set before the flow starts, because LevelManager finds the current level, also for a second
    // chance, through the battle.
    battle.setLevel(_level);
    BattleFlow::startBattle(battle, *this);
}

void LevelBattleHost::endBattle(Battle& battle) {
    BattleFlow::endBattle(battle);
}

Battle::BattleState LevelBattleHost::getBattleState() const {
    return BattleFlow::getBattleState(Battle::getInstance());
}

void LevelBattleHost::setBattleState(Battle::BattleState state) {
    BattleFlow::setBattleState(Battle::getInstance(), state);
}

int LevelBattleHost::changeControl(int controlType) {
    Battle* battle = Battle::getInstance();
    // Without a battle there is no control to replace, and the exchange control's type is
    // returned.
    return battle ? BattleControl::replaceBattleControl(*battle, controlType)
                  : static_cast<int>(BattleControl::kExchange);
}

void LevelBattleHost::changePlayerItemCount(int itemId, int change) {
    PlayerItemCountChangeEvent::create(itemId, change)->happen();
}

void LevelBattleHost::levelWin(int score) {
    // The level manager goes along as the source of the records to change. Levels above this one
    // observe the same event and may open in answer to it.
    PlayerLevelWinEvent::create(*LevelManager::getInstance(), _level->getLevelId(), score)
        ->happen();
}

void LevelBattleHost::reportItemUse(int itemId) {
    ThirdManager::getInstance()->sendEvent("useItem", {{"item", std::to_string(itemId)}});
}

bool LevelBattleHost::getNextControlRecord(engine::VariantMap& record) {
    return BattleFlow::getNextControlRecord(record);
}
