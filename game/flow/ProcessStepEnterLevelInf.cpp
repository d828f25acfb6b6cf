/*
 * Builds the step through the constructor inherited from FlowStep.
 */
#include "game/flow/ProcessStepEnterLevelInf.h"

engine::RefPtr<ProcessStepEnterLevelInf>
ProcessStepEnterLevelInf::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepEnterLevelInf>(process);
}
