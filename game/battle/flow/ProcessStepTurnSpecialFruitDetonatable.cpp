/*
 * Passes control straight to the chain check and changes nothing itself; it is a separate step so
 * that the harvest has its own entry point in the process.
 */
#include "game/battle/flow/ProcessStepTurnSpecialFruitDetonatable.h"

#include "game/battle/flow/ProcessStepCheckWorldRemoveable.h"

engine::RefPtr<ProcessStepTurnSpecialFruitDetonatable>
ProcessStepTurnSpecialFruitDetonatable::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepTurnSpecialFruitDetonatable>(process);
}

ProcessStepTurnSpecialFruitDetonatable::ProcessStepTurnSpecialFruitDetonatable(
    Process_NS::Process* process)
    : ProcessStepNormal(process) {}

void ProcessStepTurnSpecialFruitDetonatable::excute() {
    stepToProcess<ProcessStepCheckWorldRemoveable>();
}
