/*
 * Shows nothing itself: the cover stays up until a GoMainEvent arrives, and later ones no longer
 * reach this step.
 */
#include "game/flow/ProcessStepWaitForStartGame.h"

#include "game/flow/GoMainEvent.h"

engine::RefPtr<ProcessStepWaitForStartGame>
ProcessStepWaitForStartGame::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepWaitForStartGame>(process);
}

void ProcessStepWaitForStartGame::excute() {
    observe<GoMainEvent>([this](GoMainEvent*) {
        stopObserving();
        stepOver();
    });
}
