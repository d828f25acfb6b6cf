#pragma once

#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;

// Resumes the battle; ends at once.
class TeachStepResumeGame : public TeachProcessStep {
public:
    TeachStepResumeGame(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;
};
