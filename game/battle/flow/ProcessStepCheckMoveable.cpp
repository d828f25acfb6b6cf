/*
 * Sends the battle to the wait if a move exists and otherwise to a shuffle, or to the limit check
 * on a clear-the-board level. A report flag and a counter live on between runs, so that repeated
 * shuffles of one dead board count as one case.
 */
#include "game/battle/flow/ProcessStepCheckMoveable.h"

#include "engine/base/Log.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepCheckLevelLimit.h"
#include "game/battle/flow/ProcessStepRerangeFruits.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleNoMoveableCellEvent.h"
#include "game/battle/model/BoardScan.h"
#include "game/battle/model/Fruit.h"

engine::RefPtr<ProcessStepCheckMoveable> ProcessStepCheckMoveable::create(ProcessBattle* process) {
    return engine::makeAutoreleased<ProcessStepCheckMoveable>(process);
}

ProcessStepCheckMoveable::ProcessStepCheckMoveable(ProcessBattle* process)
    : ProcessStepCondition(process),
      _shuffleOnDeadBoard(process->getHost()->getLimitType() != LevelLimit::kRemoveAll) {
    insertCondition("true", typeid(ProcessStepWaitForMove));
    // A clear-the-board level ends on a dead board instead of shuffling it.
    insertCondition("false", _shuffleOnDeadBoard ? typeid(ProcessStepRerangeFruits)
                                                 : typeid(ProcessStepCheckLevelLimit));
}

std::string ProcessStepCheckMoveable::getKeyByConditions() {
    // The search also fills _moveableFruits, which the getter offers as the hint.
    if (BoardScan::findMove(*Battle::getInstance(), _moveableFruits)) {
        _isNoMoveReported = 0;
        _shufflesWithoutMove = 0;
        return "true";
    }
    if (!_isNoMoveReported) {
        _isNoMoveReported = 1;
        BattleNoMoveableCellEvent::create()->happen();
    }
    // The counter rises only on levels that shuffle. With a maximum of 20, dead runs 1 to 20
    // answer "false" and shuffle again; run 21 makes it 21 > 20 and goes to the wait.
    if (_shuffleOnDeadBoard && ++_shufflesWithoutMove > kMaxShufflesWithoutMove) {
        ORCHARD_LOGW("Battle", "no move after %d shuffles; waiting for an item",
                     kMaxShufflesWithoutMove);
        // The next dead board gets its full number of shuffles, but the report flag stays set
        // until a move is found.
        _shufflesWithoutMove = 0;
        return "true";
    }
    return "false";
}
