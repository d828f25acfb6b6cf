/*
 * Drives a count from a repeating scheduler callback and mirrors it in a wall-clock start time, so
 * it can be recomputed after a gap in frames. Each start variant schedules the loop, then sets
 * elapsedTime and startTime as a matching pair; timerLoop() adds the frame delta, tells the
 * delegate and stops the count at the duration. A startTime of 0 marks a stopped count, which
 * reset() and decreaseElapsedTime() leave alone. The replaceable clock is one function object
 * shared by all timers.
 */
#include "game/core/Timer.h"

#include "engine/base/Director.h"
#include "game/core/TimerDelegate.h"

#include <cmath>
#include <ctime>

namespace Timer_NS {

namespace {

constexpr const char* kLoopKey = "timerLoop";

std::function<double()>& clock() {
    static std::function<double()> replacement;
    return replacement;
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

engine::RefPtr<Timer> Timer::create(float duration, TimerDelegate* delegate) {
    return engine::makeAutoreleased<Timer>(duration, delegate);
}

Timer::Timer(float duration_, TimerDelegate* delegate_)
    : duration(duration_), delegate(delegate_) {}

Timer::~Timer() {
    // The scheduled callback captures a raw this, so it must not outlive the timer.
    scheduler()->unscheduleAllForTarget(this);
}

double Timer::getNowSecound() {
    if (clock()) {
        return clock()();
    }
    return static_cast<double>(std::time(nullptr));
}

void Timer::setNowSecoundFunction(std::function<double()> replacement) {
    clock() = std::move(replacement);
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
    // Scheduling comes first: restarting a running count goes through stop(), which would zero a
    // startTime set earlier.
    scheduleLoop();
    elapsedTime = 0.0f;
    startTime = getNowSecound();
}

void Timer::startWithElapsedTime(float seconds) {
    scheduleLoop();
    elapsedTime = seconds;
    // At time 1000 with 30 seconds elapsed the start is 970, so a later reset() gets 30 again.
    startTime = getNowSecound() - seconds;
}

void Timer::startWithTimerStartTime(double startTime_) {
    scheduleLoop();
    startTime = startTime_;
    elapsedTime = static_cast<float>(getNowSecound() - startTime_);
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
    if (startTime != 0.0) {
        elapsedTime = static_cast<float>(getNowSecound() - startTime);
    }
}

void Timer::decreaseElapsedTime(float seconds) {
    if (startTime == 0.0) {
        return;
    }
    // Forces a notice on the next tick even if the whole second stays the same.
    _secondChanged = true;
    elapsedTime -= seconds;
}

void Timer::timerLoop(float delta) {
    // A delegate may release its timer when told it finished.
    engine::RefPtr<Timer> keepAlive(this);
    if (elapsedTime == 0.0f && delegate) {
        delegate->onTimerStart(this);
    }
    float before = elapsedTime;
    elapsedTime = before + delta;
    // Whole seconds compared as floats: a count re-aligned from damaged saved times may lie
    // far outside the int range.
    bool secondMoved = std::trunc(before) != std::trunc(elapsedTime);
    if (delegate && (secondMoved || _secondChanged)) {
        _secondChanged = false;
        delegate->onTimerSecoundChanged(this);
    }
    if (elapsedTime >= duration) {
        // Stopped before the delegate is told, so a start() made inside onTimerFinish() stays in
        // force.
        stop();
        if (delegate) {
            delegate->onTimerFinish(this);
        }
    }
}

} // namespace Timer_NS
