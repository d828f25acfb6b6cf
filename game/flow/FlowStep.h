#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/EventCenter.h"
#include "game/core/EventObserver.h"
#include "game/core/Process.h"
#include "game/core/ProcessStepNormal.h"

#include <functional>
#include <string>

namespace engine {
class Scene;
}

// A step of the launch or game flow: it waits for events and moves on from their callbacks.
// Its registrations end when it moves on (the step base removes them) and when it goes away.
class FlowStep : public Process_NS::ProcessStepNormal, public Event_NS::EventObserver {
public:
    using ProcessStepNormal::ProcessStepNormal;

protected:
    template <typename E>
    void observe(std::function<void(E*)> callback) {
        Event_NS::EventCenter::getInstance()->addObserver<E>(this, std::move(callback));
    }
    void stopObserving() {
        if (auto* center = Event_NS::EventCenter::getExistingInstance()) {
            center->removeAllObserver(this);
        }
    }
    // The step whose class is Step in this step's process, or null.
    template <typename Step>
    Step* findStep() const {
        return getProcess() ? getProcess()->template getStep<Step>() : nullptr;
    }
};

// Starts the engine with the scene, or replaces the running one.
void showScene(engine::Scene* scene);

// What the player is told when the level cannot give a board (the log says why, naming the
// map file); empty when it can be played.
std::string unplayableLevelNotice(int levelId);
