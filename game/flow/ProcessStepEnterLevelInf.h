#pragma once

#include "game/flow/FlowStep.h"

// Passes straight on: the level information is a panel of the map.
class ProcessStepEnterLevelInf : public FlowStep {
public:
    static engine::RefPtr<ProcessStepEnterLevelInf> create(Process_NS::Process* process);
    using FlowStep::FlowStep;
    void excute() override { stepOver(); }
};
