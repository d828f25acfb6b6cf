/*
 * Drives a count from a repeating scheduler callback and tells the delegate of its start, second
 * changes and end. Each start variant goes through scheduleLoop and then sets elapsedTime and
 * startTime; timerLoop adds the frame time until duration is reached. A startTime of 0 marks a
 * stopped timer, which reset() and decreaseElapsedTime() leave alone.
 */
#include "game/core/Timer.h"

#include "engine/base/Director.h"
#include "game/core/TimerDelegate.h"

#include <cmath>
#include <ctime>

namespace Timer_NS {

namespace {

constexpr const char* kLoopKey = "timerLoop";

class SystemClock final : public WallClock {
public:
    double getNowSecound() const override { return Timer::getNowSecound(); }
};

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

const WallClock& WallClock::system() {
    static const SystemClock clock;
    return clock;
}

engine::RefPtr<Timer> Timer::create(float duration, TimerDelegate* delegate,
                                    const WallClock& clock) {
    return engine::makeAutoreleased<Timer>(duration, delegate, clock);
}

Timer::Timer(float duration_, TimerDelegate* delegate_, const WallClock& clock)
    : duration(duration_), delegate(delegate_), _clock(&clock) {}

Timer::~Timer() {
    // The scheduled callback holds a bare this, so it must not outlive the timer.
    scheduler()->unscheduleAllForTarget(this);
}

double Timer::getNowSecound() {
    return static_cast<double>(std::time(nullptr));
}

bool Timer::isRunning() const {
    return scheduler()->isScheduled(kLoopKey, const_cast<Timer*>(this));
}

void Timer::scheduleLoop() {
    if (isRunning()) {
        stop();
    }
    // A fresh count starts unpaused, even after an earlier pause().
    scheduler()->resumeTarget(this);
    scheduler()->schedule([this](float delta) { timerLoop(delta); }, this, kTickInterval,
                          engine::Scheduler::REPEAT_FOREVER, 0.0f, false, kLoopKey);
}

void Timer::start() {
    // Must come first: for a running timer it calls stop(), which would wipe a startTime set
    // earlier.
    scheduleLoop();
    elapsedTime = 0.0f;
    startTime = now();
}

void Timer::startWithElapsedTime(float seconds) {
    scheduleLoop();
    elapsedTime = seconds;
    startTime = now() - seconds;
}

void Timer::startWithTimerStartTime(double startTime_) {
    scheduleLoop();
    startTime = startTime_;
    // Saved at 1000 and resumed at 1030, the count continues from 30 seconds.
    elapsedTime = static_cast<float>(now() - startTime_);
}

void Timer::stop() {
    startTime = 0.0;
    scheduler()->unschedule(kLoopKey, this);
}

void Timer::pause() {
    scheduler()->pauseTarget(this);
}

void Timer::resume() {
    scheduler()->resumeTarget(this);
}

void Timer::reset() {
    // Pausing keeps startTime, so a reset counts the paused time too.
    if (startTime != 0.0) {
        elapsedTime = static_cast<float>(now() - startTime);
    }
}

void Timer::decreaseElapsedTime(float seconds) {
    if (startTime == 0.0) {
        return;
    }
    _secondChanged = true;
    elapsedTime -= seconds;
}

void Timer::timerLoop(float delta) {
    // A delegate may release its timer when told it finished.
    engine::RefPtr<Timer> keepAlive(this);
    // A count begun at 5 seconds skips this call on its first tick.
    if (elapsedTime == 0.0f && delegate) {
        delegate->onTimerStart(this);
    }
    float before = elapsedTime;
    elapsedTime = before + delta;
    // Whole seconds compared as floats: a count re-aligned from damaged saved times may lie
    // far outside the int range.
    bool secondMoved = std::trunc(before) != std::trunc(elapsedTime);
    // Going from 0.95 to 1.05 reports a change. The flag forces a report on the very first tick
    // and after decreaseElapsedTime.
    if (delegate && (secondMoved || _secondChanged)) {
        _secondChanged = false;
        delegate->onTimerSecoundChanged(this);
    }
    if (elapsedTime >= duration) {
        // Stopping before the callback lets the delegate restart the timer from onTimerFinish
        // without the new count being cancelled.
        stop();
        if (delegate) {
            delegate->onTimerFinish(this);
        }
    }
}

} // namespace Timer_NS
