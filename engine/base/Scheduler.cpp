/*
 * Runs per-frame updates and interval timers from a single update() call, updates first. Callbacks
 * may schedule, unschedule or pause while the lists are being walked, so the walk goes by index,
 * removal from those lists just marks an entry, and compact() takes the marked ones out once the
 * walk is over. New timers are appended at once but marked fresh; new updates wait in
 * _pendingUpdates because their list is kept sorted. _updating puts compact() off, and _dirty
 * tells it there is something to remove.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <iterator>

namespace engine {

struct Scheduler::Timer {
    SchedulerFunc callback;
    void* target;
    std::string key;
    float interval;
    float delay;
    // Calls after the first one: 2 means three calls in all.
    unsigned repeat;
    unsigned timesExecuted = 0;
    // Time gathered since the last call; it stands still while the timer is paused.
    float elapsed = 0.0f;
    bool useDelay;
    bool paused;
    bool removed = false;
    bool fresh = true; // Added during the current update: first runs next frame.
};

struct Scheduler::Update {
    SchedulerFunc callback;
    void* target;
    int priority;
    bool paused;
    bool removed = false;
    bool fresh = true;
};

// Defined here because the member vectors need Timer and Update as complete types.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(std::string_view key, void* target) {
    for (auto& t : _timers) {
        // A removed timer no longer counts, so its key is free again even before compact() drops
        // it.
        if (!t.removed && t.target == target && t.key == key) {
            return &t;
        }
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(std::string_view key, void* target) const {
    return const_cast<Scheduler*>(this)->findTimer(key, target);
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, std::string_view key) {
    if (!callback) {
        ORCHARD_LOGE("scheduler", "\"%.*s\" scheduled without a callback; ignored",
                     static_cast<int>(key.size()), key.data());
        return;
    }
    // The new callback, delay, repeat count and pause flag are dropped, while the elapsed time is
    // kept: 0.4 s into a 1 s interval, a new interval of 0.5 s leaves 0.1 s to wait.
    if (Timer* existing = findTimer(key, target)) {
        existing->interval = interval;
        return;
    }
    bool targetPaused = paused || isTargetPaused(target);
    // Positional, so the values must follow the field order of Timer; the last one makes a timer
    // added during update() wait for the next frame.
    _timers.push_back(Timer{std::move(callback), target, std::string(key), interval, delay, repeat,
                            0, 0.0f, delay > 0.0f, targetPaused, false, _updating});
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, bool paused,
                         std::string_view key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(SchedulerFunc callback, void* target, float delay,
                             std::string_view key) {
    // With repeat 0 the first call is also the last; a delay of 0 fires at the next update.
    schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
}

void Scheduler::unschedule(std::string_view key, void* target) {
    if (Timer* t = findTimer(key, target)) {
        t->removed = true;
        _dirty = true;
    }
    compact();
}

bool Scheduler::isScheduled(std::string_view key, void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, SchedulerFunc update) {
    // A target has one update at most: a new one replaces the old, whatever its priority.
    unscheduleUpdate(target);
    Update entry{std::move(update), target, priority, paused || isTargetPaused(target), false,
                 _updating};
    if (_updating) {
        // Inserting now would shift the entries being walked; merge after the walk.
        _pendingUpdates.push_back(std::move(entry));
        return;
    }
    insertUpdate(std::move(entry));
}

void Scheduler::insertUpdate(Update entry) {
    int priority = entry.priority;
    // upper_bound lands after entries of equal priority, which keeps registration order: a 0 put
    // into -1, 0, 5 goes just before the 5.
    auto at = std::upper_bound(_updates.begin(), _updates.end(), priority,
                               [](int p, const Update& u) { return p < u.priority; });
    _updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    // Pending entries are not being walked, so they can be erased outright.
    std::erase_if(_pendingUpdates, [target](const Update& u) { return u.target == target; });
    for (auto& u : _updates) {
        if (u.target == target && !u.removed) {
            u.removed = true;
            _dirty = true;
        }
    }
    compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    // A destroyed target's address may be reused by a new object, which must not start paused.
    std::erase(_pausedTargets, target);
    for (auto& t : _timers) {
        if (t.target == target && !t.removed) {
            t.removed = true;
            _dirty = true;
        }
    }
    // Comes last: the compact() inside it also takes out the timers marked above.
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    _pendingUpdates.clear();
    _pausedTargets.clear();
    for (auto& t : _timers) {
        t.removed = true;
    }
    for (auto& u : _updates) {
        u.removed = true;
    }
    _dirty = true;
    compact();
}

// The target itself is remembered too, so whatever it schedules later starts paused.
void Scheduler::pauseTarget(void* target) {
    if (!isTargetPaused(target)) {
        _pausedTargets.push_back(target);
    }
    for (auto& t : _timers) {
        if (t.target == target) {
            t.paused = true;
        }
    }
    setUpdatesPaused(target, true);
}

// Also starts entries that were scheduled with their own paused flag set.
void Scheduler::resumeTarget(void* target) {
    std::erase(_pausedTargets, target);
    for (auto& t : _timers) {
        if (t.target == target) {
            t.paused = false;
        }
    }
    setUpdatesPaused(target, false);
}

void Scheduler::setUpdatesPaused(void* target, bool paused) {
    // Updates scheduled during this frame's walk wait in the pending list; they follow too.
    for (auto* list : {&_updates, &_pendingUpdates}) {
        for (auto& u : *list) {
            if (u.target == target) {
                u.paused = paused;
            }
        }
    }
}

bool Scheduler::isTargetPaused(void* target) const {
    return std::find(_pausedTargets.begin(), _pausedTargets.end(), target) != _pausedTargets.end();
}

// Updates waiting in _pendingUpdates are left out until update() merges them.
size_t Scheduler::getTimerCount() const {
    auto live = [](const auto& e) { return !e.removed; };
    return static_cast<size_t>(std::count_if(_timers.begin(), _timers.end(), live) +
                               std::count_if(_updates.begin(), _updates.end(), live));
}

void Scheduler::runTimer(Timer& timer, float delta) {
    timer.elapsed += delta;
    float due = timer.useDelay ? timer.delay : timer.interval;
    if (timer.elapsed < due) {
        return;
    }
    float accumulated = timer.elapsed;
    // Time past the interval is not carried over: with interval 0.5 s and frames of 0.2 s, the
    // third frame reaches 0.6 s, the callback gets 0.6 and counting restarts from 0.
    timer.elapsed = 0.0f;
    timer.useDelay = false;
    // timesExecuted counts the earlier calls here: with repeat 2 it is 0, 1, then 2, and that
    // third call is the last.
    bool last = timer.repeat != REPEAT_FOREVER && timer.timesExecuted >= timer.repeat;
    ++timer.timesExecuted;
    if (last) {
        // Removed before the call so that a callback may schedule the same key again.
        timer.removed = true;
        _dirty = true;
    }
    // The callback may grow _timers, so it runs on a copy of the callable.
    SchedulerFunc callback = timer.callback;
    if (!callback) {
        ORCHARD_LOGE("scheduler", "timer \"%s\" lost its callback; removed", timer.key.c_str());
        timer.removed = true;
        _dirty = true;
        return;
    }
    // The timer reference may dangle once the callback has grown _timers, so nothing may use it
    // after this call.
    callback(accumulated);
}

void Scheduler::update(float delta) {
    // The scale is read once, so a callback that changes it affects the next frame.
    delta *= _timeScale;
    _updating = true;
    for (size_t i = 0; i < _updates.size(); ++i) {
        if (!_updates[i].removed && !_updates[i].paused && !_updates[i].fresh) {
            SchedulerFunc callback = _updates[i].callback;
            callback(delta);
        }
    }
    for (size_t i = 0; i < _timers.size(); ++i) {
        if (!_timers[i].removed && !_timers[i].paused && !_timers[i].fresh) {
            runTimer(_timers[i], delta);
        }
    }
    _updating = false;
    for (auto& t : _timers) {
        t.fresh = false;
    }
    for (auto& u : _updates) {
        u.fresh = false;
    }
    std::vector<Update> pending;
    pending.swap(_pendingUpdates);
    for (auto& u : pending) {
        u.fresh = false;
        insertUpdate(std::move(u));
    }
    compact();
}

void Scheduler::compact() {
    if (_updating || !_dirty) {
        return;
    }
    // The removed entries leave the lists before they are destroyed: a callable that owns the
    // last reference to a node unschedules that node from its destructor, which comes back
    // here while the lists must already be whole.
    std::vector<Timer> deadTimers;
    std::vector<Update> deadUpdates;
    auto keptTimers = std::stable_partition(_timers.begin(), _timers.end(),
                                            [](const Timer& t) { return !t.removed; });
    std::move(keptTimers, _timers.end(), std::back_inserter(deadTimers));
    _timers.erase(keptTimers, _timers.end());
    auto keptUpdates = std::stable_partition(_updates.begin(), _updates.end(),
                                             [](const Update& u) { return !u.removed; });
    std::move(keptUpdates, _updates.end(), std::back_inserter(deadUpdates));
    _updates.erase(keptUpdates, _updates.end());
    // Cleared before the dead entries are destroyed at the closing brace, so a removal made by one
    // of their destructors sets it again and gets a pass of its own.
    _dirty = false;
}

} // namespace engine
