#include "game/flow/ProcessStepEnterFight.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/BattleEnterBattleEvent.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/model/Battle.h"
#include "game/flow/EnterFightEvent.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/flow/FlowScreens.h"
#include "game/flow/GoMainEvent.h"
#include "game/flow/ProcessStepEnterMainScene.h"
#include "game/flow/ProcessStepEnterOver.h"
#include "game/tutorial/TutorialTeachGate.h"

#include <string>
#include <utility>

engine::RefPtr<ProcessStepEnterFight> ProcessStepEnterFight::create(Process_NS::Process* process,
                                                                    FlowScreens& screens) {
    return engine::makeAutoreleased<ProcessStepEnterFight>(process, screens);
}

void ProcessStepEnterFight::excute() {
    // Every road in (the map, again from a result or a gift box, restart from the pause)
    // passes here before the energy is taken: a level that cannot give a board sends the
    // player back to the map with nothing spent.
    if (std::string notice = unplayableLevelNotice(_levelId); !notice.empty()) {
        Battle::destoryInstance();
        if (auto* main = findStep<ProcessStepEnterMainScene>()) {
            main->setNotice(std::move(notice));
        }
        stepToProcess<ProcessStepEnterMainScene>();
        return;
    }
    observe<GoMainEvent>([this](GoMainEvent*) {
        stopObserving();
        stepToProcess<ProcessStepEnterMainScene>();
    });
    observe<FightProcessOverEvent>([this](FightProcessOverEvent* event) {
        stopObserving();
        if (auto* over = findStep<ProcessStepEnterOver>()) {
            over->setIsWin(event->getIsWin());
        }
        stepOver();
    });
    observe<EnterFightEvent>([this](EnterFightEvent* event) {
        stopObserving();
        _levelId = event->getLevelId();
        Battle::destoryInstance();
        stepToProcess<ProcessStepEnterFight>();
    });
    BattleEnterBattleEvent::create()->happen();
    BattleFlow::createInstance(_levelId, std::make_unique<TutorialTeachGate>());
    auto* scenes = engine::SceneManager::getInstance();
    scenes->popToRootScene();
    scenes->pushScene(_screens.createBattleScene().get());
}
