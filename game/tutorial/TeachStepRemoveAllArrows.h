#pragma once

#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;

// Removes every finger; ends at once.
class TeachStepRemoveAllArrows : public TeachProcessStep {
public:
    TeachStepRemoveAllArrows(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;
};
