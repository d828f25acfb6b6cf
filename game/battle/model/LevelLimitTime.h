#pragma once

#include "game/battle/model/LevelLimit.h"
#include "game/core/Timer.h"
#include "game/core/TimerDelegate.h"

class BattlePauseEvent;
class BattleStateChangeEvent;

// A number of seconds of play. The clock starts when the battle starts playing, stands still
// while the battle is paused, reports every whole second left and ends the attempt when it
// runs out. New fruits may carry extra time while time is left.
class LevelLimitTime : public LevelLimit, public Timer_NS::TimerDelegate {
public:
    static constexpr int kReliveSeconds = 15;

    explicit LevelLimitTime(int seconds);
    ~LevelLimitTime() override;

    void onLevelStart() override;
    void onLevelFinish() override;
    void relive() override;

    virtual int getTime() const { return _seconds; }
    void onTimerFinish(Timer_NS::Timer* timer) override;
    void onTimerSecoundChanged(Timer_NS::Timer* timer) override;

    // Whether a new fruit carries extra time: never once the time is out, otherwise by chance.
    bool getIsAddTime() const;
    // Gives the running attempt more time (a removed fruit that carried extra time).
    void plusTime(float seconds);
    // The clock of the attempt, or none between battles.
    Timer_NS::Timer* getTimer() const { return _timer.get(); }

    // A replay says itself where the time ran out (the frame rate on screen is not the one it
    // was recorded at): while held, the clock runs and shows but does not end the attempt;
    // released, a clock that ran out meanwhile ends it at once.
    void holdTimeOver(bool hold);
    // The time runs out now (the replay's recorded moment).
    void timeOver();

private:
    void onBattleStateChangeEventHappened(BattleStateChangeEvent* event);
    void onBattlePauseEventHappened(BattlePauseEvent* event);
    void replaceTimer(float duration);
    void dropTimer();

    const int _seconds;
    RefPtr<Timer_NS::Timer> _timer;
    bool _holdTimeOver = false;
    bool _ranOutWhileHeld = false;
};
