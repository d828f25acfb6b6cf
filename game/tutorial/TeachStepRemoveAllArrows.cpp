/*
 * Clears the manager's whole finger list, whichever steps added them, then moves on at once; an
 * empty list does no harm.
 */
#include "game/tutorial/TeachStepRemoveAllArrows.h"

#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachStepParam.h"

TeachStepRemoveAllArrows::TeachStepRemoveAllArrows(Process_NS::Process* process,
                                                   const TeachStepParam&)
    : TeachProcessStep(process) {}

void TeachStepRemoveAllArrows::excute() {
    TeachManager::getInstance()->removeWidgetArrow();
    stepOver();
}
