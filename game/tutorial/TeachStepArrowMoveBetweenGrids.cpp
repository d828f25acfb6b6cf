/*
 * Reads both cells once at construction; running the step shows the sliding finger and moves
 * straight on, so the finger outlasts the step until something removes it.
 */
#include "game/tutorial/TeachStepArrowMoveBetweenGrids.h"

#include "game/tutorial/TeachStepParam.h"
#include "game/tutorial/TeachSteps.h"

TeachStepArrowMoveBetweenGrids::TeachStepArrowMoveBetweenGrids(Process_NS::Process* process,
                                                               const TeachStepParam& param)
    : TeachProcessStep(process) {
    _from = param.getPoint("fromGrid");
    _to = param.getPoint("toGrid");
}

void TeachStepArrowMoveBetweenGrids::excute() {
    TeachSteps::showSlidingFinger(_from, _to);
    stepOver();
}
