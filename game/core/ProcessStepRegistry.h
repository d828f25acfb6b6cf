#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/ProcessStep.h"

#include <functional>
#include <string>
#include <vector>

namespace Process_NS {
class Process;
}

// The registry that maps the step names of process definitions to step factories. Each
// subsystem registers its steps by name when it is set up (the application calls the
// subsystems' registration functions before the first process is built); this folder builds
// no step of the definition file itself.
using ProcessStepFactory =
    std::function<engine::RefPtr<Process_NS::ProcessStep>(Process_NS::Process* process)>;

// Builds the registry with the steps this folder provides, once; later calls change nothing.
void initMap();
// Adds a name, or replaces its factory. Builds the registry first if needed.
void registerProcessStep(const std::string& name, ProcessStepFactory factory);
template <typename Step>
void registerProcessStep(const std::string& name) {
    registerProcessStep(name, [](Process_NS::Process* process) {
        return engine::RefPtr<Process_NS::ProcessStep>(Step::create(process));
    });
}
// The registered step for `process` (autoreleased, so the process's reference keeps it), or
// null for a name that is not registered.
engine::RefPtr<Process_NS::ProcessStep> createProcessStepWithProcess(const std::string& name,
                                                                     Process_NS::Process* process);
std::vector<std::string> getRegisteredProcessStepNames();
// Forgets every registration (tests).
void clearProcessStepRegistry();
