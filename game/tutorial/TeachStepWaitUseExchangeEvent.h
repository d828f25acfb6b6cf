#pragma once

#include "engine/base/Geometry.h"
#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;

// Waits for the shown swap: only it passes the battle's gate meanwhile.
class TeachStepWaitUseExchangeEvent : public TeachProcessStep {
public:
    TeachStepWaitUseExchangeEvent(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;

private:
    engine::Vec2 _from;
    engine::Vec2 _to;
};
