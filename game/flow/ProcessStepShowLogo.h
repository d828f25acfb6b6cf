#pragma once

#include "game/flow/FlowStep.h"

// Shows the logo scene and moves on when it has shown its logos.
class ProcessStepShowLogo : public FlowStep {
public:
    static engine::RefPtr<ProcessStepShowLogo> create(Process_NS::Process* process);
    using FlowStep::FlowStep;
    void excute() override;
};
