/*
 * Decides what becomes of the swap whose two grids were set on this step. If it removes something,
 * the removals are queued on ProcessStepRemoveGroups and the swap is reported as effective. If
 * not, the grids are handed to ProcessStepCancelMove, except under a free-hand control, where the
 * swap stays and the flow returns to waiting.
 */
#include "game/battle/flow/ProcessStepCheckMoveAreaRemoveable.h"

#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessStepCancelMove.h"
#include "game/battle/flow/ProcessStepRemoveGroups.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleEffectiveExchangeCellEvent.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/core/Process.h"

engine::RefPtr<ProcessStepCheckMoveAreaRemoveable>
ProcessStepCheckMoveAreaRemoveable::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepCheckMoveAreaRemoveable>(process);
}

ProcessStepCheckMoveAreaRemoveable::ProcessStepCheckMoveAreaRemoveable(Process_NS::Process* process)
    : ProcessStepCondition(process) {
    insertCondition("true", typeid(ProcessStepRemoveGroups));
    insertCondition("false", typeid(ProcessStepCancelMove));
    insertCondition("false_freeHand", typeid(ProcessStepWaitForMove));
}

std::string ProcessStepCheckMoveAreaRemoveable::getKeyByConditions() {
    if (!_moveGrid1 || !_moveGrid2) {
        return "false";
    }
    // Comes before the search and before the control type is asked, so a cell that cannot move
    // sends even a free-hand swap to the cancel step.
    if (!_moveGrid1->getCellMoveable() || !_moveGrid2->getCellMoveable()) {
        handToCancelMove();
        return "false";
    }
    if (collectRemovals()) {
        // Posted only when something was queued, so a swap that is undone or left standing does
        // not report an effective exchange.
        BattleEffectiveExchangeCellEvent::create()->happen();
        return "true";
    }
    auto* wait = getProcess()->getStep<ProcessStepWaitForMove>();
    // Without a wait step to ask, the swap counts as an ordinary exchange and is cancelled.
    if (wait && wait->getControlType() != ProcessStepWaitForMove::kExchange) {
        return "false_freeHand";
    }
    handToCancelMove();
    return "false";
}

bool ProcessStepCheckMoveAreaRemoveable::collectRemovals() {
    Battle* battle = BattleStepSupport::battle();
    auto* remove = getProcess()->getStep<ProcessStepRemoveGroups>();
    // A special combination takes precedence: once one is found, the lines at the two grids are
    // not searched in this run.
    if (RefPtr<GridGroup> irregular = battle->analizeIrregularFruitGroup(_moveGrid1, _moveGrid2)) {
        remove->setRemoveGridGroup(irregular);
        return true;
    }
    FruitGroupList groups;
    battle->analizeFruitGroup(groups, _moveGrid1, Battle::kAllDirections,
                              BattleStepSupport::kMaxLineLength);
    battle->analizeFruitGroup(groups, _moveGrid2, Battle::kAllDirections,
                              BattleStepSupport::kMaxLineLength);
    bool any = false;
    // The loop does not stop at the first hit: a swap that completes a line at each end has both
    // queued for the same removal.
    for (const RefPtr<FruitGroup>& group : groups) {
        if (group->checkRemovable()) {
            remove->addRemoveGroup(group);
            any = true;
        }
    }
    return any;
}

void ProcessStepCheckMoveAreaRemoveable::handToCancelMove() {
    // The cancel step keeps its own pair of grids, so it must be given them before the "false"
    // answer leads there.
    if (auto* cancel = getProcess()->getStep<ProcessStepCancelMove>()) {
        cancel->setMoveGrid1(_moveGrid1);
        cancel->setMoveGrid2(_moveGrid2);
    }
}
