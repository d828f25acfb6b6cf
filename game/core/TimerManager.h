#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Timer.h"

#include <vector>

namespace Timer_NS {

// The timers whose time must pass while the app is in the background; resetAllTimers()
// re-aligns them with the wall clock when it returns. The list keeps duplicates: a timer
// added twice is reset twice and must be removed twice.
class TimerManager : public engine::Ref {
public:
    static TimerManager* getInstance();
    static void destoryInstance();

    void addTimer(Timer* timer);
    // The first occurrence; nothing when absent.
    void removeTimer(Timer* timer);
    void resetAllTimers();

    size_t getTimerCount() const { return _timers.size(); }

    // The wall clock of the timers kept here, handed by their owners to each one they make
    // (not owned: the system's unless a test hands its own, which outlives the manager).
    const WallClock& getClock() const { return *_clock; }
    void setClock(const WallClock& clock) { _clock = &clock; }

private:
    TimerManager() = default;

    std::vector<engine::RefPtr<Timer>> _timers;
    const WallClock* _clock = &WallClock::system();
};

} // namespace Timer_NS
