#pragma once

#include "engine/base/Geometry.h"
#include "game/tutorial/TeachProcessStep.h"

#include <vector>

class TeachStepParam;

// Darkens the screen except at the listed cells; ends at once.
class TeachStepShadeGrids : public TeachProcessStep {
public:
    TeachStepShadeGrids(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;

private:
    std::vector<engine::Vec2> _grids;
};
