#pragma once

#include "engine/base/Geometry.h"
#include "game/tutorial/TeachProcessStep.h"

#include <string>

class TeachStepParam;

// Shows the text board with the step's text at its place; ends at once.
class TeachStepShowTextBoard : public TeachProcessStep {
public:
    TeachStepShowTextBoard(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;

private:
    std::string _text;
    engine::Vec2 _position;
};
