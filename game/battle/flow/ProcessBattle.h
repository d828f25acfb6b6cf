#pragma once

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleHost.h"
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
class ProcessBattle final : public Process_NS::Process, public Event_NS::EventObserver {
public:
    // The battle's state is the process's; the battle's host reads it here.
    using BattleState = Battle::BattleState;
    using enum Battle::BattleState;
    static constexpr const char* kProcessName = "battle";

    static RefPtr<ProcessBattle> create(Battle* battle, RefPtr<BattleHost> host);
    // The battle is not owned; its host answers for its level.
    ProcessBattle(Battle* battle, RefPtr<BattleHost> host);
    ~ProcessBattle() override;

    virtual BattleState getState() const { return _state; }
    virtual Battle* getBattle() const { return _battle; }
    virtual ProcessActionManager* getActionManager() const { return _actionManager.get(); }

    BattleHost* getHost() const { return _host.get(); }
    // Only the handling of BattleStateChangeEvent calls this (through the battle's host).
    void setState(BattleState state) { _state = state; }

    void onTimeOverEventHappened(BattleTImeOverEvent* event);
    // A bought second chance: back to waiting for a move.
    void onReliveEventHappened(ReliveEvent* event);

    // The battle process of the running battle, or none.
    static ProcessBattle* current();
    // The process as a battle process, or none. The steps ask this on every run, so it
    // compares the exact type instead of casting through the hierarchy.
    static ProcessBattle* of(Process_NS::Process* process) {
        return process && typeid(*process) == typeid(ProcessBattle)
                   ? static_cast<ProcessBattle*>(process)
                   : nullptr;
    }

private:
    void addSteps();
    // Moves to the first step of that class from outside the steps, owing one execution.
    void jumpToStep(const std::type_info& stepClass);

    Battle* _battle;
    RefPtr<BattleHost> _host;
    RefPtr<ProcessActionManager> _actionManager;
    BattleState _state = kNotStarted;
};
