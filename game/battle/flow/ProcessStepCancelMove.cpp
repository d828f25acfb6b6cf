/*
 * Undoes a swap by posting an event with the two grids that ProcessStepCheckMoveAreaRemoveable
 * handed over, then returns to waiting for a move.
 */
#include "game/battle/flow/ProcessStepCancelMove.h"

#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/model/BattleCancelMoveEvent.h"

engine::RefPtr<ProcessStepCancelMove> ProcessStepCancelMove::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepCancelMove>(process);
}

ProcessStepCancelMove::ProcessStepCancelMove(Process_NS::Process* process)
    : ProcessStepNormal(process) {}

void ProcessStepCancelMove::excute() {
    BattleCancelMoveEvent::create(_moveGrid1, _moveGrid2)->happen();
    // The reference keeps this step alive until the swap-back has played; going on at once would
    // accept a move during the animation.
    RefPtr<ProcessStepCancelMove> self(this);
    BattleStepSupport::waitForActions(this,
                                      [self] { self->stepToProcess<ProcessStepWaitForMove>(); });
}
