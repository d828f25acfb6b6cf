/*
 * Branches on the host's word whether the level's target is met: the completion handler if so,
 * otherwise the limit check.
 */
#include "game/battle/flow/ProcessStepCheckLevelTarget.h"

#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepCheckLevelLimit.h"
#include "game/battle/flow/ProcessStepLevelTargetCompleteHandle.h"

engine::RefPtr<ProcessStepCheckLevelTarget>
ProcessStepCheckLevelTarget::create(ProcessBattle* process) {
    return engine::makeAutoreleased<ProcessStepCheckLevelTarget>(process);
}

ProcessStepCheckLevelTarget::ProcessStepCheckLevelTarget(ProcessBattle* process)
    : ProcessStepCondition(process), _battleProcess(process) {
    insertCondition("true", typeid(ProcessStepLevelTargetCompleteHandle));
    // The limit is looked at only after the target, so a last move that meets the target reaches
    // the completion handler first.
    insertCondition("false", typeid(ProcessStepCheckLevelLimit));
}

std::string ProcessStepCheckLevelTarget::getKeyByConditions() {
    return _battleProcess->getHost()->getIsTargetComplete() ? "true" : "false";
}
