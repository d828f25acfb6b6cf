/*
 * Queues the launch steps in the order they run and hands over to the game's process at the end.
 * Both endings meet in onFinished: running off the last step calls it directly, and being stopped
 * reaches it through onStopped.
 */
#include "game/flow/LaunchGameProcess.h"

#include "engine/base/Log.h"
#include "game/core/ProcessController.h"
#include "game/flow/ProcessStepCheckIsNewPlayer.h"
#include "game/flow/ProcessStepLoadData.h"
#include "game/flow/ProcessStepPlayCGAnimation.h"
#include "game/flow/ProcessStepShowCover.h"
#include "game/flow/ProcessStepShowLogo.h"
#include "game/flow/ProcessStepWaitForStartGame.h"

engine::RefPtr<LaunchGameProcess> LaunchGameProcess::create(FlowScreens& screens) {
    return engine::makeAutoreleased<LaunchGameProcess>(screens);
}

LaunchGameProcess::LaunchGameProcess(FlowScreens& screens) : Process(kName) {
    addProcessSteps(ProcessStepShowLogo::create(this));
    addProcessSteps(ProcessStepShowCover::create(this, screens));
    // Must stay ahead of the new-player check, because loading finds that step and tells it
    // whether a save exists.
    addProcessSteps(ProcessStepLoadData::create(this, screens));
    addProcessSteps(ProcessStepWaitForStartGame::create(this));
    addProcessSteps(ProcessStepCheckIsNewPlayer::create(this));
    addProcessSteps(ProcessStepPlayCGAnimation::create(this));
}

void LaunchGameProcess::onStopped() {
    onFinished();
}

void LaunchGameProcess::onFinished() {
    engine::RefPtr<Process> game = createProcessByPlistFile(kGameProcess, kProcessFile);
    // Without the definition nothing further is started; only the log tells why.
    if (!game) {
        ORCHARD_LOGE("flow", "no \"%s\" in %s: the game cannot go on", kGameProcess, kProcessFile);
        return;
    }
    Process_NS::ProcessController::getInstance()->runProcess(game.get());
}
