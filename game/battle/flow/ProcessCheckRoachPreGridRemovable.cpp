/*
 * Gives the grids that cockroaches have left a removal check of their own. A watcher gathers those
 * grids whenever a move event arrives, and the step uses up the gathered list when it runs.
 * Removable groups are queued on ProcessStepRemoveGroups, which runs next; with none, the flow
 * goes on to the check for a possible move.
 */
#include "game/battle/flow/ProcessCheckRoachPreGridRemovable.h"

#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessStepCheckMoveable.h"
#include "game/battle/flow/ProcessStepRemoveGroups.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleRoachMoveEvent.h"
#include "game/battle/model/FruitGroup.h"
#include "game/core/Process.h"

engine::RefPtr<ProcessCheckRoachPreGridRemovable>
ProcessCheckRoachPreGridRemovable::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessCheckRoachPreGridRemovable>(process);
}

ProcessCheckRoachPreGridRemovable::ProcessCheckRoachPreGridRemovable(Process_NS::Process* process)
    : ProcessStepCondition(process) {
    insertCondition("true", typeid(ProcessStepRemoveGroups));
    insertCondition("false", typeid(ProcessStepCheckMoveable));
    _watcher.watch<BattleRoachMoveEvent>([this](BattleRoachMoveEvent* event) {
        // A move event without a starting grid leaves nothing to check.
        if (Grid* from = event->getFromGrid()) {
            _roachPreGrids.push_back(from);
        }
    });
}

std::string ProcessCheckRoachPreGridRemovable::getKeyByConditions() {
    Battle* battle = BattleStepSupport::battle();
    auto* remove = getProcess()->getStep<ProcessStepRemoveGroups>();
    // The list is taken over and emptied before the search, so a departure is checked in one run
    // only; clear() is needed because a moved-from list has no guaranteed content.
    GridPtrList grids = std::move(_roachPreGrids);
    _roachPreGrids.clear();
    bool found = false;
    for (Grid* grid : grids) {
        FruitGroupList groups;
        battle->analizeFruitGroup(groups, grid, Battle::kAllDirections,
                                  BattleStepSupport::kMaxLineLength);
        for (const RefPtr<FruitGroup>& group : groups) {
            if (group->checkRemovable()) {
                remove->addRemoveGroup(group);
                found = true;
            }
        }
    }
    // With no departures the loop does not run and the answer is "false".
    return found ? "true" : "false";
}
