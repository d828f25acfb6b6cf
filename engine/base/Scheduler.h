#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using SchedulerFunc = std::function<void(float delta)>;

// The frame clock of the whole program. Nothing here reads real time: every callback
// consumes the delta that update() is given, so a manual clock makes runs frame-exact.
//
// Interval callbacks fire at most once per frame, when the time accumulated since their last
// call reaches the interval; they receive that accumulated time and never catch up on missed
// intervals. Interval 0 means every frame. Targets are opaque back-pointers, never owned.
class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = UINT32_MAX;
    // The engine's own per-frame updates (actions) run before every other update. All
    // per-frame updates of a frame run before its interval callbacks.
    static constexpr int PRIORITY_SYSTEM = INT32_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires after `delay`, then every `interval`, `repeat` more times (REPEAT_FOREVER: until
    // unscheduled). Scheduling a key that exists for the target only changes its interval.
    void schedule(SchedulerFunc callback, void* target, float interval, unsigned repeat,
                  float delay, bool paused, std::string_view key);
    void schedule(SchedulerFunc callback, void* target, float interval, bool paused,
                  std::string_view key);
    void scheduleOnce(SchedulerFunc callback, void* target, float delay, std::string_view key);
    void unschedule(std::string_view key, void* target);
    bool isScheduled(std::string_view key, void* target) const;

    // Every frame, ordered by priority (lower first), then by registration order.
    void scheduleUpdate(void* target, int priority, bool paused, SchedulerFunc update);
    void unscheduleUpdate(void* target);

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Scales every delta (1 = real speed).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    void update(float delta);

    // The number of live interval callbacks and per-frame updates (for tests and benchmarks).
    size_t getTimerCount() const;

private:
    struct Timer;
    struct Update;

    Timer* findTimer(std::string_view key, void* target);
    const Timer* findTimer(std::string_view key, void* target) const;
    void runTimer(Timer& timer, float delta);
    void compact();
    void insertUpdate(Update entry);
    void setUpdatesPaused(void* target, bool paused);

    std::vector<Update> _updates;
    std::vector<Update> _pendingUpdates;
    std::vector<Timer> _timers;
    std::vector<void*> _pausedTargets;
    float _timeScale = 1.0f;
    bool _updating = false;
    bool _dirty = false;
};

} // namespace engine
