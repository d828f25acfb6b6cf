#pragma once

#include "game/flow/FlowStep.h"

// Shows the cover and moves on once its opening animation has played.
class ProcessStepShowCover : public FlowStep {
public:
    static engine::RefPtr<ProcessStepShowCover> create(Process_NS::Process* process);
    using FlowStep::FlowStep;
    void excute() override;
};
