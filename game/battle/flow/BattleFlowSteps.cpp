/*
 * Ties the names of process steps to the classes that carry them out. The names are the keys of
 * the registry, so a step must be registered before it is looked up by name.
 */
#include "game/battle/flow/BattleFlowSteps.h"

#include "game/battle/flow/ProcessStepCheckWorldRemoveable.h"
#include "game/battle/flow/ProcessStepRemoveGroups.h"
#include "game/battle/flow/ProcessStepResetGrids.h"
#include "game/battle/flow/ProcessStepTurnReminderStepToSpecialFruit.h"
#include "game/battle/flow/ProcessStepTurnSpecialFruitDetonatable.h"
#include "game/core/ProcessStepRegistry.h"

void BattleFlowSteps::registerSteps() {
    registerProcessStep<ProcessStepTurnSpecialFruitDetonatable>("turnSpecialFruitDetonatable");
    // The name says "Remainder" where the class says "Reminder"; renaming the class must leave the
    // string as it is.
    registerProcessStep<ProcessStepTurnReminderStepToSpecialFruit>(
        "turnRemainderStepToSpecialFruit");
    registerProcessStep<ProcessStepRemoveGroups>("removeGroups");
    registerProcessStep<ProcessStepResetGrids>("resetGrids");
    registerProcessStep<ProcessStepCheckWorldRemoveable>("checkWorldRemoveable");
}
