#pragma once

#include "game/tutorial/TeachProcessStep.h"

#include <string>

class TeachStepParam;

// Waits until the named widget is pressed (the only one that passes the gate meanwhile).
class TeachStepWaitButtonPress : public TeachProcessStep {
public:
    TeachStepWaitButtonPress(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;

private:
    std::string _name;
};
