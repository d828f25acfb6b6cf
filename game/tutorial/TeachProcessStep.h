#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/EventCenter.h"
#include "game/core/EventObserver.h"
#include "game/core/ProcessStepNormal.h"

#include <functional>

class TeachStepParam;

// A step of a lesson. Steps that wait for the player observe events until they move on.
class TeachProcessStep : public Process_NS::ProcessStepNormal, public Event_NS::EventObserver {
public:
    using ProcessStepNormal::ProcessStepNormal;

    // The step of "Tutorial" row `key` for the lesson, or null for a missing row or an unknown
    // step type.
    static engine::RefPtr<TeachProcessStep> createTeachProcessStep(Process_NS::Process* process,
                                                                   int key);

protected:
    template <typename E>
    void observe(std::function<void(E*)> callback) {
        Event_NS::EventCenter::getInstance()->addObserver<E>(this, std::move(callback));
    }
    // Stops observing, then moves on.
    void finish();
};
