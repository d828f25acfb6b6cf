/*
 * Ends a step by working out the next index, current plus one or a class look-up, and passing it
 * to moveProcessTo().
 */
#include "game/core/ProcessStepNormal.h"

#include "game/core/Process.h"

namespace Process_NS {

void ProcessStepNormal::stepOver() {
    if (isAddedToProcess()) {
        moveProcessTo(getProcess()->getCurrentStepIndex() + 1);
    }
}

void ProcessStepNormal::stepToProcess(const std::type_info& stepClass) {
    if (isAddedToProcess()) {
        moveProcessTo(getProcess()->getStepIndexWithTypeInfo(stepClass));
    }
}

} // namespace Process_NS
