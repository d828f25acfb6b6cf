/*
 * Ends a battle whose limit is used up. A score level first goes into harvest, runs the
 * sub-process for special fruits and is judged when that reports back through onProcessFinished;
 * other levels are lost at once. The result is sent from the battle state, so the state event must
 * come before it. No path here steps on.
 */
#include "game/battle/flow/ProcessStepLevelLimitOverHandle.h"

#include "game/battle/flow/BattleOverEvent.h"
#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepLevelTargetCompleteHandle.h"
#include "game/battle/model/BattleStateChangeEvent.h"

engine::RefPtr<ProcessStepLevelLimitOverHandle>
ProcessStepLevelLimitOverHandle::create(ProcessBattle* process) {
    return engine::makeAutoreleased<ProcessStepLevelLimitOverHandle>(process);
}

ProcessStepLevelLimitOverHandle::ProcessStepLevelLimitOverHandle(ProcessBattle* process)
    : ProcessStepNormal(process), _battleProcess(process),
      _removeSpecialFruitProcess(ProcessStepLevelTargetCompleteHandle::createSubProcess(
          ProcessStepLevelTargetCompleteHandle::kRemoveSpecialFruitProcess)) {}

ProcessStepLevelLimitOverHandle::~ProcessStepLevelLimitOverHandle() {
    if (_removeSpecialFruitProcess) {
        // Detached first, so that cleaning cannot call back into a step being destroyed.
        _removeSpecialFruitProcess->setDelegate(nullptr);
        _removeSpecialFruitProcess->clean();
    }
}

void ProcessStepLevelLimitOverHandle::excute() {
    if (_battleProcess->getHost()->getTargetType() != LevelTarget::kScore) {
        BattleStateChangeEvent::create(ProcessBattle::kLost)->happen();
        sendResult();
        return;
    }
    BattleStateChangeEvent::create(ProcessBattle::kHarvest)->happen();
    RefPtr<ProcessStepLevelLimitOverHandle> self(this);
    BattleStepSupport::waitForActions(this, [self] {
        if (self->_removeSpecialFruitProcess) {
            ProcessStepLevelTargetCompleteHandle::runSubProcess(self->_removeSpecialFruitProcess,
                                                                self.get());
        } else {
            // Without the sub-process nothing would ever report back, so the end is called
            // directly.
            self->onProcessFinished(nullptr);
        }
    });
}

void ProcessStepLevelLimitOverHandle::onProcessFinished(Process_NS::Process*) {
    // Asked only now, because the harvest can still change the score that decides the level.
    const bool won = _battleProcess->getHost()->getIsTargetComplete();
    BattleStateChangeEvent::create(won ? ProcessBattle::kWon : ProcessBattle::kLost)->happen();
    RefPtr<ProcessStepLevelLimitOverHandle> self(this);
    BattleStepSupport::waitForActions(this, [self] { self->sendResult(); });
}

void ProcessStepLevelLimitOverHandle::sendResult() {
    const int state = _battleProcess->getState();
    // The state is read when the result is sent, not when it was decided: if the battle has left
    // won or lost during the wait, no result goes out.
    if (state == ProcessBattle::kWon || state == ProcessBattle::kLost) {
        BattleOverEvent::create(state == ProcessBattle::kWon)->happen();
    }
}
