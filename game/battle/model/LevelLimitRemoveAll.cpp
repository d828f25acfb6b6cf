/*
 * Marks the attempt as over when the battle reports that no cell can move, listening only from
 * level start to level finish. Finishing clears the mark, so the same object can serve another
 * attempt.
 */
#include "game/battle/model/LevelLimitRemoveAll.h"

#include "game/battle/model/BattleNoMoveableCellEvent.h"
#include "game/core/EventCenter.h"

LevelLimitRemoveAll::LevelLimitRemoveAll() : LevelLimit(kRemoveAll) {}

LevelLimitRemoveAll::~LevelLimitRemoveAll() = default;

void LevelLimitRemoveAll::onLevelStart() {
    Event_NS::EventCenter::getInstance()->addObserver(
        this, &LevelLimitRemoveAll::onBattleNoMoveableCellEventHappened);
}

void LevelLimitRemoveAll::onLevelFinish() {
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
    setIsOutOfLimit(false);
}

void LevelLimitRemoveAll::onBattleNoMoveableCellEventHappened(BattleNoMoveableCellEvent*) {
    setIsOutOfLimit(true);
}
