#include "game/flow/ProcessStepShowCover.h"

#include "engine/scene/Scene.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/flow/CoverAnimationDoneEvent.h"
#include "game/flow/FlowScreens.h"

engine::RefPtr<ProcessStepShowCover> ProcessStepShowCover::create(Process_NS::Process* process,
                                                                  FlowScreens& screens) {
    return engine::makeAutoreleased<ProcessStepShowCover>(process, screens);
}

void ProcessStepShowCover::excute() {
    observe<CoverAnimationDoneEvent>([this](CoverAnimationDoneEvent*) {
        Event_NS::EventCenter::getInstance()->removeObserver<CoverAnimationDoneEvent>(this);
        stepOver();
    });
    // The map's music greets the player from the first screen on and plays on through the
    // story and the map.
    SoundAndMusicManager::getInstance()->playMusic(SoundAndMusicManager::kMusicMap);
    showScene(_screens.createCoverScene().get());
}
