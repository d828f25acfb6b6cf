#pragma once

#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;

// Waits until the board has settled and waits for a move.
class TeachStepWaitWaitMoveEvent : public TeachProcessStep {
public:
    TeachStepWaitWaitMoveEvent(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;
};
