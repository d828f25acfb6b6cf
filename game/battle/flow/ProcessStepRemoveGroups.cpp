/*
 * Plays out one pending removal per execution. A special fruit that goes off by itself has
 * priority and ends the step at once; otherwise the collected fruit groups are removed, then the
 * grid group, and the step ends when the started actions are over. Pending members are emptied as
 * they are used, so the step can be filled again before its next run.
 */
#include "game/battle/flow/ProcessStepRemoveGroups.h"

#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/model/BattleFruitConvertionEvent.h"
#include "game/battle/model/BattleGridDetonatedEvent.h"
#include "game/battle/model/BattleRemoveFruitGroupEvent.h"
#include "game/battle/model/BattleRemoveGridsGroupEvent.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/SpecialFruit.h"

engine::RefPtr<ProcessStepRemoveGroups>
ProcessStepRemoveGroups::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepRemoveGroups>(process);
}

ProcessStepRemoveGroups::ProcessStepRemoveGroups(Process_NS::Process* process)
    : ProcessStepNormal(process) {}

void ProcessStepRemoveGroups::addRemoveGroup(FruitGroup* group) {
    if (group) {
        _removeGroups.emplace_back(group);
    }
}

void ProcessStepRemoveGroups::setRemoveGridGroup(GridGroup* group) {
    _removeGridGroup = group;
}

void ProcessStepRemoveGroups::excute() {
    // The pending fruit is cleared before its event runs, so it goes off once. Groups collected
    // beside it stay queued, because this branch returns before they are touched.
    if (SpecialFruit* special = std::exchange(_removeSpecialFruit, nullptr)) {
        BattleGridDetonatedEvent::create(special->getGrid(), nullptr)->happen();
        stepOver();
        return;
    }
    removeFruitGroups();
    if (RefPtr<GridGroup> group = std::move(_removeGridGroup)) {
        BattleRemoveGridsGroupEvent::create(group)->happen();
    }
    RefPtr<ProcessStepRemoveGroups> self(this);
    BattleStepSupport::waitForActions(this, [self] { self->stepOver(); });
}

void ProcessStepRemoveGroups::removeFruitGroups() {
    // The loop runs over a local list, so a group added by a listener during these events waits
    // for the next execution instead of changing the list under the loop.
    FruitGroupList groups = std::move(_removeGroups);
    _removeGroups.clear();
    for (const RefPtr<FruitGroup>& group : groups) {
        group->log();
        RefPtr<SpecialFruit> special = group->analizeSpecialFruit();
        BattleRemoveFruitGroupEvent::create(group)->happen();
        if (special) {
            BattleFruitConvertionEvent::create(group->getCenterGrid(), special)->happen();
        }
    }
}
