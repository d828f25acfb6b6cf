/*
 * Runs a timed effect on a clock registered with TimerManager, turning the clock's callbacks into
 * remaining-time events and a final call to the delegate. A buff gets its length from a list or
 * its fields from decode(), and effect() then starts the clock. The first start is copied into
 * _startTime, which encode() saves, so a reloaded buff continues the same span instead of a new
 * one.
 */
#include "game/economy/Buff.h"

#include "engine/base/Log.h"
#include "game/core/TimerManager.h"
#include "game/economy/BuffDelegate.h"
#include "game/economy/BuffReminderTimeChangeEvent.h"
#include "game/economy/BuffUnlimitedEnergy.h"
#include "game/economy/SaveRowValue.h"

#include <algorithm>

namespace {
constexpr const char* TAG = "economy";
constexpr const char* kStartTimeKey = "startTime";
constexpr const char* kDurationKey = "duration";
} // namespace

engine::RefPtr<Buff> Buff::createBuff(const std::vector<int>& list) {
    // The size is tested first because list[1] is read straight after. {1, 600} gives the
    // unlimited energy buff 600 seconds.
    if (list.size() < 2 || list[1] < 0) {
        ORCHARD_LOGW(TAG, "a buff needs a type and a length of 0 seconds or more");
        return nullptr;
    }
    engine::RefPtr<Buff> buff = createBuffFromSave(list[0]);
    if (buff) {
        buff->_duration = static_cast<float>(list[1]);
    }
    return buff;
}

engine::RefPtr<Buff> Buff::createBuffFromSave(Type type) {
    if (type != kUnlimitedEnergy) {
        ORCHARD_LOGW(TAG, "no buff of type %d", type);
        return nullptr;
    }
    return engine::makeAutoreleased<BuffUnlimitedEnergy>();
}

Buff::Buff(Type type, float seconds) : _type(type), _duration(seconds) {}

Buff::Buff(Type type) : _type(type) {}

Buff::~Buff() {
    dropTimer();
}

void Buff::onTimerFinish(Timer_NS::Timer* timer) {
    // setDuration() and effect() replace the timer, so a callback from an earlier one must not end
    // the buff.
    if (timer != _timer.get()) {
        return;
    }
    // The delegate usually lets go of this buff.
    engine::RefPtr<Buff> keepAlive(this);
    if (_delegate) {
        _delegate->onBuffDurationOver(this);
    }
}

void Buff::onTimerSecoundChanged(Timer_NS::Timer* timer) {
    if (timer != _timer.get()) {
        return;
    }
    // A buff resumed after a long absence is past its end on its last tick.
    float remainder = std::max(0.0f, _duration - timer->elapsedTime);
    BuffReminderTimeChangeEvent::create(remainder)->happen();
}

void Buff::decode(const engine::VariantMap& row) {
    _duration = static_cast<float>(std::max(0.0, readSavedDouble(row, kDurationKey).value_or(0)));
    _startTime = std::max(0.0, readSavedDouble(row, kStartTimeKey).value_or(0));
    double now = Timer_NS::TimerManager::getInstance()->getClock().getNowSecound();
    if (_startTime > now) {
        ORCHARD_LOGW(TAG, "buff %d starts in the future: counted from now", _type);
        _startTime = now;
    }
}

void Buff::encode(engine::VariantMap& row) {
    row[kStartTimeKey] = _startTime;
    row[kDurationKey] = _duration;
}

void Buff::effect() {
    makeTimer();
    // A start of 0 means the buff has never run. With a stored start of 1000 and a length of 600
    // the end stays at 1600, however long the game was closed.
    if (_startTime != 0.0) {
        _timer->startWithTimerStartTime(_startTime);
    } else {
        _timer->start();
        _startTime = _timer->startTime;
    }
}

void Buff::setDuration(float seconds) {
    _duration = seconds;
    if (!_timer) {
        return;
    }
    // The timer receives its length when it is created, so a new length needs a new timer. A timer
    // exists only once effect() has run, so _startTime is already set here.
    makeTimer();
    _timer->startWithTimerStartTime(_startTime);
}

void Buff::makeTimer() {
    dropTimer();
    Timer_NS::TimerManager* manager = Timer_NS::TimerManager::getInstance();
    _timer = Timer_NS::Timer::create(_duration, this, manager->getClock());
    manager->addTimer(_timer.get());
}

void Buff::dropTimer() {
    if (!_timer) {
        return;
    }
    _timer->stop();
    // The timer points back at this buff, and another holder may keep it alive after the buff is
    // gone.
    _timer->delegate = nullptr;
    Timer_NS::TimerManager::getInstance()->removeTimer(_timer.get());
    _timer.reset();
}
