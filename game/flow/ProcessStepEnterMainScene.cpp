#include "game/flow/ProcessStepEnterMainScene.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/flow/EnterFightEvent.h"
#include "game/flow/FlowScreens.h"
#include "game/flow/ProcessStepEnterFight.h"

#include <utility>

engine::RefPtr<ProcessStepEnterMainScene>
ProcessStepEnterMainScene::create(Process_NS::Process* process, FlowScreens& screens) {
    return engine::makeAutoreleased<ProcessStepEnterMainScene>(process, screens);
}

void ProcessStepEnterMainScene::excute() {
    if (_isNextLevel) {
        _screens.setMainNextLevel(true);
        _isNextLevel = false;
    }
    SoundAndMusicManager::getInstance()->playMusic(SoundAndMusicManager::kMusicMap);
    if (_isFirstEntry) {
        _isFirstEntry = false;
        engine::SceneManager::getInstance()->replaceScene(_screens.createMainScene().get());
    } else {
        engine::SceneManager::getInstance()->popScene();
    }
    observe<EnterFightEvent>([this](EnterFightEvent* event) {
        // Asked before the fight step takes the energy: a level that cannot give a board
        // leaves the player on the map with nothing spent.
        if (std::string notice = unplayableLevelNotice(event->getLevelId()); !notice.empty()) {
            _screens.showNotice(notice);
            return;
        }
        stopObserving();
        if (auto* fight = findStep<ProcessStepEnterFight>()) {
            fight->setLevelId(event->getLevelId());
        }
        stepOver();
    });
    // Shown once the map is the running scene again, not on the battle scene going away.
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [screens = &_screens, notice = std::exchange(_notice, {})](float) {
            screens->showGetHealthyAndGold();
            if (!notice.empty()) {
                screens->showNotice(notice);
            }
        },
        this, 0.0f, "showGetHealthyAndGold");
}
