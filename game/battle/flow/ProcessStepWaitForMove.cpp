/*
 * Opens the board to the player's controls and chooses the next step by the control used. Each
 * execution registers the observers, starts the hint timer and announces the wait; a control then
 * waits for running actions before goOn takes the observers off and moves on. The last control
 * type stays readable afterwards, so later steps can ask what kind of move began the round.
 */
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/model/BattleTeachGate.h"

#include "game/battle/flow/BattleAlertMoveableFruitEvent.h"
#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepCheckMoveAreaRemoveable.h"
#include "game/battle/flow/ProcessStepCheckMoveable.h"
#include "game/battle/flow/ProcessStepCheckWorldRemoveable.h"
#include "game/battle/flow/ProcessStepResetGrids.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/BattleUsePineappleEvent.h"
#include "game/battle/model/BattleUseScoopEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/core/EventCenter.h"

engine::RefPtr<ProcessStepWaitForMove> ProcessStepWaitForMove::create(ProcessBattle* process) {
    return engine::makeAutoreleased<ProcessStepWaitForMove>(process);
}

ProcessStepWaitForMove::ProcessStepWaitForMove(ProcessBattle* process)
    : ProcessStepNormal(process) {
    // A level with the remove-all target gets no timer, so other uses of _hintTimer check for null
    // first.
    if (process->getHost()->getTargetType() != LevelTarget::kRemoveAll) {
        _hintTimer = Timer_NS::Timer::create(kHintSeconds, this);
    }
}

ProcessStepWaitForMove::~ProcessStepWaitForMove() {
    if (_hintTimer) {
        _hintTimer->stop();
        // The timer is reference counted and may outlive this step, so its pointer back here is
        // cleared.
        _hintTimer->delegate = nullptr;
    }
}

void ProcessStepWaitForMove::excute() {
    Event_NS::EventCenter* center = Event_NS::EventCenter::getInstance();
    center->addObserver(this, &ProcessStepWaitForMove::onUseExchangeEvent);
    center->addObserver(this, &ProcessStepWaitForMove::onUseScoopEvent);
    center->addObserver(this, &ProcessStepWaitForMove::onUseFreeHandEvent);
    center->addObserver(this, &ProcessStepWaitForMove::onUsePineappleEvent);
    // The timer starts before the wait is announced: a control posted by a listener of the
    // announcement (the replay control) ends the wait inside it and stops the timer.
    if (_hintTimer) {
        _hintTimer->start();
    }
    BattleWaitMoveEvent::create()->happen();
}

void ProcessStepWaitForMove::onUseExchangeEvent(BattleUseExchangeEvent* event) {
    // The grids are passed on now because goOn runs later, without the event.
    if (auto* check = getProcess()->getStep<ProcessStepCheckMoveAreaRemoveable>()) {
        check->setMoveGrid1(event->getMoveGrid1());
        check->setMoveGrid2(event->getMoveGrid2());
    }
    _controlType = kExchange;
    waitThenGoOn();
}

void ProcessStepWaitForMove::onUseScoopEvent(BattleUseScoopEvent*) {
    _controlType = kScoop;
    waitThenGoOn();
}

void ProcessStepWaitForMove::onUseFreeHandEvent(BattleUseFreeHandEvent*) {
    _controlType = kFreeHand;
    waitThenGoOn();
}

void ProcessStepWaitForMove::onUsePineappleEvent(BattleUsePineappleEvent*) {
    // The new multi-colour fruit waits for the next control; so does this step.
    _controlType = kPineapple;
}

void ProcessStepWaitForMove::waitThenGoOn() {
    RefPtr<ProcessStepWaitForMove> self(this);
    BattleStepSupport::waitForActions(this, [self] { self->goOn(); });
}

void ProcessStepWaitForMove::goOn() {
    // The type is read when the actions are over, not when the control came in. If a pineapple was
    // used in between, the type is kPineapple, and the wait goes on with its observers and timer
    // untouched.
    if (_controlType != kExchange && _controlType != kScoop && _controlType != kFreeHand) {
        return;
    }
    // Observers and timer are dealt with before the transition. Afterwards, this could undo the
    // registrations of a wait that the transition had already started again.
    removeEventRegistrations();
    if (_hintTimer) {
        _hintTimer->stop();
    }
    switch (_controlType) {
    case kExchange:
        stepOver();
        break;
    case kScoop:
        stepToProcess<ProcessStepResetGrids>();
        break;
    default:
        stepToProcess<ProcessStepCheckWorldRemoveable>();
        break;
    }
}

void ProcessStepWaitForMove::onTimerFinish(Timer_NS::Timer* timer) {
    Battle* battle = BattleStepSupport::battle();
    if (battle && BattleStepSupport::battleState() == ProcessBattle::kPlaying &&
        !battle->getHost().getTeachGate().isLessonRunning()) {
        if (auto* check =
                getProcess() ? getProcess()->getStep<ProcessStepCheckMoveable>() : nullptr) {
            BattleAlertMoveableFruitEvent::create(check->getMoveableFruits())->happen();
        }
    }
    // The timer is started again even when no hint was given, for example during a lesson; this
    // restart is what makes the hint repeat.
    timer->start();
}
