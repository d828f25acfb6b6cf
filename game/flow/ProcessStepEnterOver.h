#pragma once

#include "game/flow/FlowStep.h"

class FlowScreens;

// Shows the result panel over the battle and follows the player's choice: the map (moving on
// or not) or another battle. The finished battle is destroyed either way.
class ProcessStepEnterOver : public FlowStep {
public:
    static engine::RefPtr<ProcessStepEnterOver> create(Process_NS::Process* process,
                                                       FlowScreens& screens);
    ProcessStepEnterOver(Process_NS::Process* process, FlowScreens& screens)
        : FlowStep(process), _screens(screens) {}
    void excute() override;

    virtual bool getIsWin() const { return _isWin; }
    virtual void setIsWin(bool isWin) { _isWin = isWin; }

private:
    bool _isWin = false;
    FlowScreens& _screens;
};
