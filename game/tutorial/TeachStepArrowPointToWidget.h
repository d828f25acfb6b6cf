#pragma once

#include "engine/base/Geometry.h"
#include "game/tutorial/TeachProcessStep.h"

#include <string>

class TeachStepParam;

// Points the finger at a registered widget; ends at once.
class TeachStepArrowPointToWidget : public TeachProcessStep {
public:
    TeachStepArrowPointToWidget(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;

private:
    std::string _name;
    float _rotation;
    engine::Vec2 _position;
    bool _flip;
};
