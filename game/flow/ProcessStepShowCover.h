#pragma once

#include "game/flow/FlowStep.h"

class FlowScreens;

// Shows the cover and moves on once its opening animation has played.
class ProcessStepShowCover : public FlowStep {
public:
    static engine::RefPtr<ProcessStepShowCover> create(Process_NS::Process* process,
                                                       FlowScreens& screens);
    ProcessStepShowCover(Process_NS::Process* process, FlowScreens& screens)
        : FlowStep(process), _screens(screens) {}
    void excute() override;

private:
    FlowScreens& _screens;
};
