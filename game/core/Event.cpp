#include "game/core/Event.h"

#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "game/core/EventCenter.h"

namespace Event_NS {

Event::~Event() = default;

// Inlined into happen(): the immediate post is the hot path of the whole game.
__attribute__((always_inline)) inline void Event::dispatchNow() {
    handle();
    handleStatistics();
    handleActivity();
    EventCenter::getInstance()->onEventHappened(this);
}

void Event::happen() {
    if (happenDelayTime == 0.0f) {
        dispatchNow();
    } else {
        scheduleDispatch();
    }
}

// Out of line so that the immediate path, by far the most common, stays a few instructions.
__attribute__((noinline)) void Event::scheduleDispatch() {
    // The scheduled closure holds the one reference that keeps a delayed event alive.
    engine::RefPtr<Event> self(this);
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [self](float delta) { self->onTimerFinish(delta); }, this, happenDelayTime,
        "onTimerFinish");
}

void Event::onTimerFinish(float) {
    engine::RefPtr<Event> keepAlive(this);
    engine::Director::getInstance()->getScheduler()->unschedule("onTimerFinish", this);
    dispatchNow();
}

void Event::cancel() {
    engine::Director::getInstance()->getScheduler()->unschedule("onTimerFinish", this);
}

} // namespace Event_NS
