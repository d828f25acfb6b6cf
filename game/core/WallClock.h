#pragma once

namespace Timer_NS {

// A wall clock: seconds since the epoch. A timer reads the one it was made with; the timers
// whose time passes in the background read the timer manager's, which tests replace with their
// own so that the time moves only when they say.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double getNowSecound() const = 0;

    // The system's clock (Timer::getNowSecound), which lives as long as the program.
    static const WallClock& system();
};

} // namespace Timer_NS
