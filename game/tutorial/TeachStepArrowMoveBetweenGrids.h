#pragma once

#include "engine/base/Geometry.h"
#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;

// A finger that slides from one cell to another, over and over; ends at once.
class TeachStepArrowMoveBetweenGrids : public TeachProcessStep {
public:
    TeachStepArrowMoveBetweenGrids(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;

private:
    engine::Vec2 _from;
    engine::Vec2 _to;
};
