/*
 * Branches on the host's word whether the level's limit is used up: the limit-over handler if so,
 * otherwise the block reset, with which the turn goes on.
 */
#include "game/battle/flow/ProcessStepCheckLevelLimit.h"

#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepLevelLimitOverHandle.h"
#include "game/battle/flow/ProcessStepResetBlocks.h"

engine::RefPtr<ProcessStepCheckLevelLimit>
ProcessStepCheckLevelLimit::create(ProcessBattle* process) {
    return engine::makeAutoreleased<ProcessStepCheckLevelLimit>(process);
}

ProcessStepCheckLevelLimit::ProcessStepCheckLevelLimit(ProcessBattle* process)
    : ProcessStepCondition(process), _battleProcess(process) {
    insertCondition("true", typeid(ProcessStepLevelLimitOverHandle));
    insertCondition("false", typeid(ProcessStepResetBlocks));
}

std::string ProcessStepCheckLevelLimit::getKeyByConditions() {
    // Asked afresh on each run, since ProcessBattle also jumps here after a time-over.
    return _battleProcess->getHost()->getIsOutOfLimit() ? "true" : "false";
}
