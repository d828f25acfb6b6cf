/*
 * Shows the result, then waits for one of three events that lead to the map or to another battle.
 * Each handler stops observing first, so one result is answered once, and destroys the battle
 * before the next step is entered.
 */
#include "game/flow/ProcessStepEnterOver.h"

#include "game/battle/model/Battle.h"
#include "game/flow/EnterFightEvent.h"
#include "game/flow/FlowScreens.h"
#include "game/flow/GoMainEvent.h"
#include "game/flow/GoMainEventAndNext.h"
#include "game/flow/ProcessStepEnterFight.h"
#include "game/flow/ProcessStepEnterMainScene.h"

engine::RefPtr<ProcessStepEnterOver> ProcessStepEnterOver::create(Process_NS::Process* process,
                                                                  FlowScreens& screens) {
    return engine::makeAutoreleased<ProcessStepEnterOver>(process, screens);
}

void ProcessStepEnterOver::excute() {
    _screens.showResult(_isWin);
    observe<GoMainEvent>([this](GoMainEvent*) {
        stopObserving();
        Battle::destoryInstance();
        stepToProcess<ProcessStepEnterMainScene>();
    });
    observe<GoMainEventAndNext>([this](GoMainEventAndNext* event) {
        bool isNext = event->getIsNext();
        stopObserving();
        Battle::destoryInstance();
        stepToProcess<ProcessStepEnterMainScene>();
        if (auto* main = findStep<ProcessStepEnterMainScene>()) {
            main->setIsNextLevel(isNext);
        }
    });
    observe<EnterFightEvent>([this](EnterFightEvent* event) {
        stopObserving();
        // The level is set before the step is entered, because the fight step reads it as soon as
        // it runs. Choosing level 7 here makes it check and create level 7 instead of the one just
        // played.
        if (auto* fight = findStep<ProcessStepEnterFight>()) {
            fight->setLevelId(event->getLevelId());
        }
        Battle::destoryInstance();
        stepToProcess<ProcessStepEnterFight>();
    });
}
