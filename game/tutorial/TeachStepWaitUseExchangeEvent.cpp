/*
 * Names the awaited swap to the manager, then observes the battle's exchange event and finishes
 * when it happens.
 */
#include "game/tutorial/TeachStepWaitUseExchangeEvent.h"

#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachStepParam.h"
#include "game/tutorial/TeachSteps.h"

TeachStepWaitUseExchangeEvent::TeachStepWaitUseExchangeEvent(Process_NS::Process* process,
                                                             const TeachStepParam& param)
    : TeachProcessStep(process) {
    _from = param.getPoint("fromGrid");
    _to = param.getPoint("toGrid");
}

void TeachStepWaitUseExchangeEvent::excute() {
    TeachManager::getInstance()->setWaitingControl(_from, _to, TeachSteps::kExchange);
    // The event's own cells are not compared here: the step relies on the gate, set just before,
    // to let through no other swap.
    observe<BattleUseExchangeEvent>([this](BattleUseExchangeEvent*) { finish(); });
}
