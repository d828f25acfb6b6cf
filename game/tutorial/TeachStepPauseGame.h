#pragma once

#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;

// Pauses the battle; ends at once.
class TeachStepPauseGame : public TeachProcessStep {
public:
    TeachStepPauseGame(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;
};
