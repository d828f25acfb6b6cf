/*
 * Ends the step when a touch is released. Running the step registers a listener; the touch's end
 * removes it and steps over, and the destructor removes it as well, in case the step goes before a
 * touch came.
 */
#include "game/tutorial/TeachStepWaitAnywhereTouch.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Touch.h"
#include "game/tutorial/TeachStepParam.h"

TeachStepWaitAnywhereTouch::TeachStepWaitAnywhereTouch(Process_NS::Process* process,
                                                       const TeachStepParam&)
    : TeachProcessStep(process) {}

TeachStepWaitAnywhereTouch::~TeachStepWaitAnywhereTouch() {
    removeListener();
}

void TeachStepWaitAnywhereTouch::removeListener() {
    // Clearing _listener makes a second call do nothing, as when the destructor runs after a touch
    // has already ended the step.
    if (_listener) {
        if (auto* touches = engine::EventDispatcher::getInstanceIfAny()) {
            touches->removeEventListener(_listener.get());
        }
        _listener = nullptr;
    }
}

void TeachStepWaitAnywhereTouch::excute() {
    _listener = engine::EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(false);
    // Accepting the touch here is what lets onTouchEnded follow for it.
    _listener->onTouchBegan = [](engine::Touch*) { return true; };
    _listener->onTouchEnded = [this](engine::Touch*) {
        // Holds the step through both calls, since stepping over may drop the last other reference
        // to it.
        engine::RefPtr<TeachStepWaitAnywhereTouch> keep(this);
        removeListener();
        stepOver();
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithFixedPriority(_listener.get(),
                                                                              kPriority);
}
