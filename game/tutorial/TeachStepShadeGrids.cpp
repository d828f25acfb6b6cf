/*
 * Reads the cells once, when built, and hands them to TeachSteps::showShade when run; ending the
 * step does not take the shade down.
 */
#include "game/tutorial/TeachStepShadeGrids.h"

#include "game/tutorial/TeachStepParam.h"
#include "game/tutorial/TeachSteps.h"

TeachStepShadeGrids::TeachStepShadeGrids(Process_NS::Process* process, const TeachStepParam& param)
    : TeachProcessStep(process) {
    _grids = TeachSteps::gridList(param, "grids");
}

void TeachStepShadeGrids::excute() {
    TeachSteps::showShade(_grids);
    stepOver();
}
