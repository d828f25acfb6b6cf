/*
 * Fills time in the inherited elapsed count and leaves the target untouched, since its update does
 * nothing.
 */
#pragma once

#include "engine/action/Action.h"

namespace engine {

// Waits.
class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float duration) {
        return makeAutoreleased<DelayTime>(duration);
    }
    explicit DelayTime(float duration) { initWithDuration(duration); }
    void update(float) override {}
};

} // namespace engine
