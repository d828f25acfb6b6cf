#pragma once

#include "game/flow/FlowStep.h"

// Waits until the player leaves the cover.
class ProcessStepWaitForStartGame : public FlowStep {
public:
    static engine::RefPtr<ProcessStepWaitForStartGame> create(Process_NS::Process* process);
    using FlowStep::FlowStep;
    void excute() override;
};
