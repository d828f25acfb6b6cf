/*
 * Marks the battle as held before pausing it, so the manager resumes it if the lesson ends without
 * a resume step.
 */
#include "game/tutorial/TeachStepPauseGame.h"

#include "game/battle/model/BattlePauseEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachStepParam.h"

TeachStepPauseGame::TeachStepPauseGame(Process_NS::Process* process, const TeachStepParam&)
    : TeachProcessStep(process) {}

void TeachStepPauseGame::excute() {
    TeachManager::getInstance()->setIsHoldingBattle(true);
    BattlePauseEvent::create(true)->happen();
    stepOver();
}
