#pragma once

#include "game/battle/flow/BattleLevelRules.h"
#include "game/battle/model/BattleModelTypes.h"
#include "game/core/EventObserver.h"
#include "game/core/Process.h"
#include "game/core/ProcessActionManager.h"

#include <typeinfo>

class BattleTImeOverEvent;
class ReliveEvent;

// The rules of play in time: one battle's process of fifteen steps, from laying out the
// board to the end of the level. The steps call the board model and post battle events;
// views register their animations with the action manager, so a step that must wait for the
// screen hands its continuation to it (headless, nothing registers and waits end at once).
class ProcessBattle : public Process_NS::Process, public Event_NS::EventObserver {
public:
    enum BattleState { kNotStarted = 0, kPlaying = 1, kHarvest = 2, kLost = 3, kWon = 4 };
    static constexpr const char* kProcessName = "battle";

    static RefPtr<ProcessBattle> create(Battle* battle, RefPtr<BattleLevelRules> rules);
    // The battle is not owned; the rules answer for its level.
    ProcessBattle(Battle* battle, RefPtr<BattleLevelRules> rules);
    ~ProcessBattle() override;

    virtual int getState() const { return _state; }
    virtual Battle* getBattle() const { return _battle; }
    virtual ProcessActionManager* getActionManager() const { return _actionManager.get(); }

    BattleLevelRules* getLevelRules() const { return _rules.get(); }
    // Only the handling of BattleStateChangeEvent calls this.
    void setState(int state) { _state = state; }

    void onTimeOverEventHappened(BattleTImeOverEvent* event);
    // A bought second chance: back to waiting for a move.
    void onReliveEventHappened(ReliveEvent* event);

    // The battle process of the running battle, or none.
    static ProcessBattle* current();

private:
    void addSteps();
    // Moves to the first step of that class from outside the steps, owing one execution.
    void jumpToStep(const std::type_info& stepClass);

    Battle* _battle;
    RefPtr<BattleLevelRules> _rules;
    RefPtr<ProcessActionManager> _actionManager;
    int _state = kNotStarted;
};
