/*
 * Finishes when a BattleWaitMoveEvent happens; it sets no awaited control on the manager, so it
 * leaves the gate as it was.
 */
#include "game/tutorial/TeachStepWaitWaitMoveEvent.h"

#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/tutorial/TeachStepParam.h"

TeachStepWaitWaitMoveEvent::TeachStepWaitWaitMoveEvent(Process_NS::Process* process,
                                                       const TeachStepParam&)
    : TeachProcessStep(process) {}

void TeachStepWaitWaitMoveEvent::excute() {
    observe<BattleWaitMoveEvent>([this](BattleWaitMoveEvent*) { finish(); });
}
