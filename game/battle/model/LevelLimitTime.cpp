/*
 * Runs a timer for the attempt and turns its callbacks into events for the remaining time and for
 * the end. The level start creates the timer, and a change to the playing state starts it. While
 * the time-over is held, an expiry is only remembered, and it takes effect on release.
 */
#include "game/battle/model/LevelLimitTime.h"

#include "game/battle/model/BattlePauseEvent.h"
#include "game/battle/model/BattleRemainderTimeChangeEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleTImeOverEvent.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"
#include "game/core/Random.h"

#include <cmath>

LevelLimitTime::LevelLimitTime(int seconds) : LevelLimit(kTime), _seconds(seconds) {}

LevelLimitTime::~LevelLimitTime() {
    dropTimer();
}

void LevelLimitTime::onLevelStart() {
    replaceTimer(static_cast<float>(_seconds));
    auto* center = Event_NS::EventCenter::getInstance();
    center->addObserver(this, &LevelLimitTime::onBattleStateChangeEventHappened);
    center->addObserver(this, &LevelLimitTime::onBattlePauseEventHappened);
}

void LevelLimitTime::onLevelFinish() {
    dropTimer();
    _holdTimeOver = false;
    _ranOutWhileHeld = false;
    setIsOutOfLimit(false);
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
}

// The fresh timer is not started here; it waits for the next change to the playing state.
void LevelLimitTime::relive() {
    setIsOutOfLimit(false);
    _ranOutWhileHeld = false;
    replaceTimer(static_cast<float>(kReliveSeconds));
}

void LevelLimitTime::replaceTimer(float duration) {
    dropTimer();
    _timer = Timer_NS::Timer::create(duration, this);
}

// Detaches the delegate as well as stopping, because the timer is reference counted and another
// holder could keep it after this object is gone.
void LevelLimitTime::dropTimer() {
    if (_timer) {
        _timer->stop();
        _timer->delegate = nullptr;
        _timer = nullptr;
    }
}

void LevelLimitTime::onBattleStateChangeEventHappened(BattleStateChangeEvent* event) {
    // Only a clock that has not run yet starts: play that goes on (state 1 again) must not
    // hand out a fresh count, and a clock that ran out waits for a relive.
    if (event->getState() == Battle::kPlaying && _timer && !_timer->isRunning() &&
        !getIsOutOfLimit()) {
        _timer->start();
    }
}

// Relies on isRunning() staying true during a pause; otherwise the early return would skip the
// resume.
void LevelLimitTime::onBattlePauseEventHappened(BattlePauseEvent* event) {
    if (!_timer || !_timer->isRunning()) {
        return;
    }
    if (event->getIsPause()) {
        _timer->pause();
    } else {
        _timer->resume();
    }
}

// Whole elapsed seconds are subtracted: with a duration of 60 and 12.7 elapsed, 48 is reported.
void LevelLimitTime::onTimerSecoundChanged(Timer_NS::Timer* timer) {
    const float left = timer->duration - std::trunc(timer->elapsedTime);
    BattleRemainderTimeChangeEvent::create(left)->happen();
}

void LevelLimitTime::onTimerFinish(Timer_NS::Timer*) {
    if (_holdTimeOver) {
        _ranOutWhileHeld = true;
        return;
    }
    timeOver();
}

// The mark is set before the event goes out, so a repeated call, even from an observer, does not
// announce the end twice.
void LevelLimitTime::timeOver() {
    _ranOutWhileHeld = false;
    if (getIsOutOfLimit()) {
        return;
    }
    setIsOutOfLimit(true);
    BattleTImeOverEvent::create()->happen();
}

void LevelLimitTime::holdTimeOver(bool hold) {
    _holdTimeOver = hold;
    if (!hold && _ranOutWhileHeld) {
        timeOver();
    }
}

// Answers before drawing once time is out, so no random number is used up then.
bool LevelLimitTime::getIsAddTime() const {
    if (getIsOutOfLimit()) {
        return false;
    }
    return getRandom(100) < Constant::getInstance()->getAddSecendChance();
}

// Lowers the elapsed time and keeps the duration: with 60 seconds and 20 elapsed, adding 5 leaves
// 45 instead of 40.
void LevelLimitTime::plusTime(float seconds) {
    if (_timer) {
        _timer->decreaseElapsedTime(seconds);
    }
}
