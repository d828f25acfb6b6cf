#pragma once

#include "game/flow/FlowStep.h"

class FlowScreens;

// Creates the battle of the chosen level and shows its scene over the map, then waits for the
// battle's end, for the player leaving it, or for another level to be entered from it.
class ProcessStepEnterFight : public FlowStep {
public:
    static engine::RefPtr<ProcessStepEnterFight> create(Process_NS::Process* process,
                                                        FlowScreens& screens);
    ProcessStepEnterFight(Process_NS::Process* process, FlowScreens& screens)
        : FlowStep(process), _screens(screens) {}
    void excute() override;

    virtual int getLevelId() const { return _levelId; }
    virtual void setLevelId(int levelId) { _levelId = levelId; }

private:
    int _levelId = 0;
    FlowScreens& _screens;
};
