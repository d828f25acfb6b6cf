#pragma once

#include "engine/scene/EventListenerTouchOneByOne.h"
#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;

// Waits for a touch anywhere: a listener ahead of all others that lets the touch through
// to what lies below; ends when the touch ends.
class TeachStepWaitAnywhereTouch : public TeachProcessStep {
public:
    static constexpr int kPriority = -128;

    TeachStepWaitAnywhereTouch(Process_NS::Process* process, const TeachStepParam& param);
    ~TeachStepWaitAnywhereTouch() override;
    void excute() override;

private:
    void removeListener();
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
};
