#include "game/core/TimerManager.h"

#include <algorithm>
#include <utility>

namespace Timer_NS {

namespace {
TimerManager* s_manager = nullptr;
}

TimerManager* TimerManager::getInstance() {
    if (!s_manager) {
        s_manager = new TimerManager;
    }
    return s_manager;
}

void TimerManager::destoryInstance() {
    if (TimerManager* manager = std::exchange(s_manager, nullptr)) {
        manager->release();
    }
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
    for (const auto& timer : std::vector<engine::RefPtr<Timer>>(_timers)) {
        timer->reset();
    }
}

} // namespace Timer_NS
