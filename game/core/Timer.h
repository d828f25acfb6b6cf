#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/WallClock.h"

namespace Timer_NS {

class TimerDelegate;

// Counts elapsed seconds on the frame scheduler (a tick every 0.1 s), so it stands still
// while no frames run; reset() and the start variants that take wall-clock values bring
// real time in, from the clock the timer was made with. Owners read the fields directly.
class Timer : public engine::Ref {
public:
    static constexpr float kTickInterval = 0.1f;

    // `clock` is not owned and outlives the timer.
    static engine::RefPtr<Timer> create(float duration, TimerDelegate* delegate,
                                        const WallClock& clock = WallClock::system());
    Timer(float duration, TimerDelegate* delegate, const WallClock& clock = WallClock::system());
    // Unscheduled first; owners stop their timers before they release them.
    ~Timer() override;

    void start();
    void startWithElapsedTime(float seconds);
    // Resumes a count whose wall-clock start was saved.
    void startWithTimerStartTime(double startTime);
    void stop();
    void pause();
    void resume();
    // Re-aligns a running timer with the wall clock; a stopped one is left alone.
    void reset();
    // Gives a running countdown more time.
    void decreaseElapsedTime(float seconds);
    void timerLoop(float delta);

    bool isRunning() const;

    // The system's wall-clock seconds since the epoch, whole, as a double.
    static double getNowSecound();

    float duration;
    float elapsedTime = 0.0f;
    // Wall-clock time at which the count notionally began; 0 while stopped.
    double startTime = 0.0;
    // Not owned; may be null.
    TimerDelegate* delegate;

private:
    void scheduleLoop();
    double now() const { return _clock->getNowSecound(); }

    const WallClock* _clock;
    bool _secondChanged = true;
};

} // namespace Timer_NS
