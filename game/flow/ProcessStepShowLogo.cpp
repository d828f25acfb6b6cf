/*
 * Listens for the end of the logos before showing their scene, and stops listening before moving
 * on, so the step is left once.
 */
#include "game/flow/ProcessStepShowLogo.h"

#include "engine/scene/Scene.h"
#include "game/flow/LogoActionOverEvent.h"
#include "game/flow/LogoScene.h"

engine::RefPtr<ProcessStepShowLogo> ProcessStepShowLogo::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepShowLogo>(process);
}

void ProcessStepShowLogo::excute() {
    observe<LogoActionOverEvent>([this](LogoActionOverEvent*) {
        stopObserving();
        stepOver();
    });
    showScene(LogoScene::scene().get());
}
