/*
 * Reads the cell at construction, then shows the finger there and moves on without waiting,
 * leaving the finger's removal to others.
 */
#include "game/tutorial/TeachStepArrowPointToGrid.h"

#include "game/tutorial/TeachStepParam.h"
#include "game/tutorial/TeachSteps.h"

TeachStepArrowPointToGrid::TeachStepArrowPointToGrid(Process_NS::Process* process,
                                                     const TeachStepParam& param)
    : TeachProcessStep(process) {
    _grid = param.getPoint("grid");
}

void TeachStepArrowPointToGrid::excute() {
    TeachSteps::showPointingFinger(_grid);
    stepOver();
}
