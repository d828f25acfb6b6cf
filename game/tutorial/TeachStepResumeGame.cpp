/*
 * Lifts the tutorial manager's hold on the battle, then sends a pause event carrying false, and
 * ends in the same call.
 */
#include "game/tutorial/TeachStepResumeGame.h"

#include "game/battle/model/BattlePauseEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachStepParam.h"

TeachStepResumeGame::TeachStepResumeGame(Process_NS::Process* process, const TeachStepParam&)
    : TeachProcessStep(process) {}

void TeachStepResumeGame::excute() {
    // The flag drops before the event happens, so a handler that reads it already finds the battle
    // released.
    TeachManager::getInstance()->setIsHoldingBattle(false);
    BattlePauseEvent::create(false)->happen();
    stepOver();
}
