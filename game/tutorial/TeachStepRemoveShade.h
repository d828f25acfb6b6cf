#pragma once

#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;

// Removes the shade; ends at once.
class TeachStepRemoveShade : public TeachProcessStep {
public:
    TeachStepRemoveShade(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;
};
