#pragma once

#include "game/core/ProcessStep.h"

#include <typeinfo>

namespace Process_NS {

// A step that ends itself with stepOver() or stepToProcess(). Each execution must end with
// exactly one of them, made once; until then the process waits on this step.
class ProcessStepNormal : public ProcessStep {
public:
    using ProcessStep::ProcessStep;

    // The process's current index (not this step's own) moves on by one.
    void stepOver();
    // To the first step of exactly that class; a class the process lacks ends it.
    void stepToProcess(const std::type_info& stepClass);
    template <typename Step>
    void stepToProcess() {
        stepToProcess(typeid(Step));
    }
};

} // namespace Process_NS
