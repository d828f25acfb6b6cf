#pragma once

#include "game/flow/FlowStep.h"

// Plays the story for a new player and moves on when it has ended.
class ProcessStepPlayCGAnimation : public FlowStep {
public:
    static engine::RefPtr<ProcessStepPlayCGAnimation> create(Process_NS::Process* process);
    using FlowStep::FlowStep;
    void excute() override;
};
