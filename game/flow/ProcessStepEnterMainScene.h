#pragma once

#include "game/flow/FlowStep.h"

#include <string>
#include <utility>

class FlowScreens;

// Shows the map (built the first time, uncovered from under the battle later) and waits for
// the player to pick a level.
class ProcessStepEnterMainScene : public FlowStep {
public:
    static engine::RefPtr<ProcessStepEnterMainScene> create(Process_NS::Process* process,
                                                            FlowScreens& screens);
    ProcessStepEnterMainScene(Process_NS::Process* process, FlowScreens& screens)
        : FlowStep(process), _screens(screens) {}
    void excute() override;

    virtual bool getIsNextLevel() const { return _isNextLevel; }
    virtual void setIsNextLevel(bool isNextLevel) { _isNextLevel = isNextLevel; }
    // A line to show over the map when it appears (a battle refused on the way back).
    void setNotice(std::string notice) { _notice = std::move(notice); }

private:
    std::string _notice;
    bool _isNextLevel = false;
    bool _isFirstEntry = true;
    FlowScreens& _screens;
};
