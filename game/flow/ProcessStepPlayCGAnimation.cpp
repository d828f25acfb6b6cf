/*
 * Plays the story scene and waits for its AnimationFinishEvent. The observer is in place before
 * the scene is shown, so the end cannot be missed. As the launch's last step, its stepOver lets
 * the process finish.
 */
#include "game/flow/ProcessStepPlayCGAnimation.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/flow/AnimationFinishEvent.h"
#include "game/flow/CGAnimationScene.h"

engine::RefPtr<ProcessStepPlayCGAnimation>
ProcessStepPlayCGAnimation::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepPlayCGAnimation>(process);
}

void ProcessStepPlayCGAnimation::excute() {
    observe<AnimationFinishEvent>([this](AnimationFinishEvent*) {
        stopObserving();
        stepOver();
    });
    SoundAndMusicManager::getInstance()->playMusic(SoundAndMusicManager::kMusicMap);
    engine::SceneManager::getInstance()->replaceScene(CGAnimationScene::scene().get());
}
