#include "game/flow/ProcessStepShowCover.h"

#include "engine/scene/Scene.h"
#include "game/flow/CoverAnimationDoneEvent.h"
#include "game/flow/FlowScreens.h"

engine::RefPtr<ProcessStepShowCover> ProcessStepShowCover::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepShowCover>(process);
}

void ProcessStepShowCover::excute() {
    observe<CoverAnimationDoneEvent>([this](CoverAnimationDoneEvent*) {
        Event_NS::EventCenter::getInstance()->removeObserver<CoverAnimationDoneEvent>(this);
        stepOver();
    });
    showScene(FlowScreens::get().createCoverScene().get());
}
