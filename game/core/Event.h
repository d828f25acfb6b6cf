#pragma once

#include "engine/base/Ref.h"

namespace Event_NS {

// A change of state. Its own handling runs first, then every observer of its exact class.
// Post it with happen(); create it with engine::makeAutoreleased so it lives to the end of
// the frame, or until its delayed dispatch has run.
class Event : public engine::Ref {
public:
    ~Event() override;

    virtual float getHappenDelayTime() const { return happenDelayTime; }
    virtual void setHappenDelayTime(float delay) { happenDelayTime = delay; }
    virtual void handle() = 0;
    virtual void handleStatistics() {}
    virtual void handleActivity() {}

    // Delay 0: handled and delivered before this returns. Otherwise dispatched on the first
    // frame at which the delay has elapsed; the event keeps itself alive until then.
    void happen();
    void onTimerFinish(float delta);
    // A delayed event that has not been dispatched yet never will be.
    void cancel();
    // Its own handling alone, for an immediate event that nobody observes
    // (EventCenter::post).
    void handleUnobserved() {
        handle();
        handleStatistics();
        handleActivity();
    }

protected:
    Event() = default;

private:
    void dispatchNow();
    void scheduleDispatch();

    float happenDelayTime = 0.0f;
};

} // namespace Event_NS
