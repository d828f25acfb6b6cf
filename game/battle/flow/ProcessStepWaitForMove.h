#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/EventObserver.h"
#include "game/core/ProcessStepNormal.h"
#include "game/core/Timer.h"
#include "game/core/TimerDelegate.h"

class ProcessBattle;
class BattleUseExchangeEvent;
class BattleUseScoopEvent;
class BattleUseFreeHandEvent;
class BattleUsePineappleEvent;

// Waits for the player's control. A swap goes on to the match check, a scoop to the refill,
// a free-hand swap to the chain check; a pineapple keeps the wait going. While the player is
// idle in play, a hint repeats every 10 seconds.
class ProcessStepWaitForMove : public Process_NS::ProcessStepNormal,
                               public Event_NS::EventObserver,
                               public Timer_NS::TimerDelegate {
public:
    enum ControlType { kExchange = 0, kScoop = 1, kFreeHand = 2, kPineapple = 3 };
    static constexpr float kHintSeconds = 10.0f;

    static engine::RefPtr<ProcessStepWaitForMove> create(ProcessBattle* process);
    explicit ProcessStepWaitForMove(ProcessBattle* process);
    ~ProcessStepWaitForMove() override;

    void excute() override;
    int getControlType() const { return _controlType; }
    Timer_NS::Timer* getHintTimer() const { return _hintTimer.get(); }

    void onUseExchangeEvent(BattleUseExchangeEvent* event);
    void onUseScoopEvent(BattleUseScoopEvent* event);
    void onUseFreeHandEvent(BattleUseFreeHandEvent* event);
    void onUsePineappleEvent(BattleUsePineappleEvent* event);

    void onTimerFinish(Timer_NS::Timer* timer) override;

private:
    void waitThenGoOn();
    void goOn();

    RefPtr<Timer_NS::Timer> _hintTimer;
    int _controlType = kExchange;
};
