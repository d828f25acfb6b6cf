#pragma once

#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;

// Closes the text board; ends at once.
class TeachStepRemoveTextBoard : public TeachProcessStep {
public:
    TeachStepRemoveTextBoard(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;
};
