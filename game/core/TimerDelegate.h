#pragma once

namespace Timer_NS {

class Timer;

// Told by a timer when it starts counting, when its whole-second count changes and when it
// reaches its duration.
class TimerDelegate {
public:
    virtual void onTimerFinish(Timer* timer) = 0;
    virtual void onTimerStart(Timer*) {}
    virtual void onTimerSecoundChanged(Timer*) {}
    virtual ~TimerDelegate() = default;
};

} // namespace Timer_NS
