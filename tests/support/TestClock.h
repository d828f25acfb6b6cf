#pragma once

#include "game/core/WallClock.h"

namespace testing_support {

// A wall clock that reads a test's own count of seconds, so that the test moves time by
// changing it. The count outlives the clock.
class TestClock : public Timer_NS::WallClock {
public:
    explicit TestClock(const double& now) : _now(now) {}
    double getNowSecound() const override { return _now; }

private:
    const double& _now;
};

} // namespace testing_support
