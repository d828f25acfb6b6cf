/*
 * Holds one shared list of reference-counted timers, found by pointer identity, and re-aligns them
 * in a single pass.
 */
#include "game/core/TimerManager.h"

#include "engine/base/SingletonRef.h"

#include <algorithm>
#include <utility>

namespace Timer_NS {

namespace {
engine::SingletonRef<TimerManager> s_manager;
}

TimerManager* TimerManager::getInstance() {
    return s_manager.getOrCreate([] { return new TimerManager; });
}

void TimerManager::destoryInstance() {
    s_manager.reset();
}

void TimerManager::addTimer(Timer* timer) {
    if (timer) {
        _timers.emplace_back(timer);
    }
}

void TimerManager::removeTimer(Timer* timer) {
    auto it = std::find_if(_timers.begin(), _timers.end(),
                           [timer](const auto& listed) { return listed.get() == timer; });
    if (it != _timers.end()) {
        _timers.erase(it);
    }
}

void TimerManager::resetAllTimers() {
    // The loop walks a copy that holds its own references, so the list may change during a reset
    // without invalidating the iteration.
    for (const auto& timer : std::vector<engine::RefPtr<Timer>>(_timers)) {
        timer->reset();
    }
}

} // namespace Timer_NS
