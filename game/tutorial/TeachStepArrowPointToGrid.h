#pragma once

#include "engine/base/Geometry.h"
#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;

// A finger pointing at one cell; ends at once.
class TeachStepArrowPointToGrid : public TeachProcessStep {
public:
    TeachStepArrowPointToGrid(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;

private:
    engine::Vec2 _grid;
};
