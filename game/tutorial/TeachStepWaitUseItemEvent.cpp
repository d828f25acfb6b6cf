/*
 * Waits for one use of one item. The item id picks both the control the manager waits for and the
 * battle event to observe. The handlers then compare the event's fruits with the configured grids
 * before finishing, so a use elsewhere leaves the step waiting.
 */
#include "game/tutorial/TeachStepWaitUseItemEvent.h"

#include "engine/base/Log.h"
#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/BattleUsePineappleEvent.h"
#include "game/battle/model/BattleUseScoopEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/economy/Item.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachStepParam.h"
#include "game/tutorial/TeachSteps.h"

TeachStepWaitUseItemEvent::TeachStepWaitUseItemEvent(Process_NS::Process* process,
                                                     const TeachStepParam& param)
    : TeachProcessStep(process) {
    // (-1, -1) marks a grid the lesson did not give. The pineapple and the scoop are matched on
    // _grid1 alone, though both grids go to the manager.
    _grid1 = param.getPoint("grid1", engine::Vec2(-1, -1));
    _grid2 = param.getPoint("grid2", engine::Vec2(-1, -1));
    _itemId = param.getInt("itemId");
}

void TeachStepWaitUseItemEvent::excute() {
    TeachManager* manager = TeachManager::getInstance();
    switch (_itemId) {
    case Item::kPineapple:
        manager->setWaitingControl(_grid1, _grid2, TeachSteps::kPineapple);
        observe<BattleUsePineappleEvent>(
            [this](BattleUsePineappleEvent* event) { onOneCellUsed(event->getFruit()); });
        break;
    case Item::kScoop:
        manager->setWaitingControl(_grid1, _grid2, TeachSteps::kScoop);
        observe<BattleUseScoopEvent>(
            [this](BattleUseScoopEvent* event) { onOneCellUsed(event->getFruit()); });
        break;
    case Item::kFreeHand:
        manager->setWaitingControl(_grid1, _grid2, TeachSteps::kFreeHand);
        observe<BattleUseFreeHandEvent>([this](BattleUseFreeHandEvent* event) {
            // With grids (2, 3) and (3, 3), a first fruit on (3, 3) and a second on (2, 3) end the
            // step too.
            if (TeachSteps::isPair(event->getFruit1(), event->getFruit2(), _grid1, _grid2)) {
                finish();
            }
        });
        break;
    default:
        ORCHARD_LOGW("tutorial", "lesson waits for unknown item %d: it cannot go on", _itemId);
    }
}

void TeachStepWaitUseItemEvent::onOneCellUsed(Fruit* fruit) {
    // A null fruit or one on another cell changes nothing, and a later matching use can still
    // finish the step.
    if (fruit && fruit->getPosition() == _grid1) {
        finish();
    }
}
