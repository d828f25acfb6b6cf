/*
 * Drives one battle as a chain of indexed steps, and lets two outside events, the clock running
 * out and a paid second chance, move it to another step. The constructor adds the steps and
 * subscribes to the events. From then on the steps choose their successors by step class or by
 * taking the next index, and the jumps made here look the target up by class as well. The battle
 * state kept by the process decides whether a time-over still counts.
 */
#include "game/battle/flow/ProcessBattle.h"

#include "game/battle/flow/ProcessCheckRoachPreGridRemovable.h"
#include "game/battle/flow/ProcessStepCancelMove.h"
#include "game/battle/flow/ProcessStepCheckLevelLimit.h"
#include "game/battle/flow/ProcessStepCheckLevelTarget.h"
#include "game/battle/flow/ProcessStepCheckMoveAreaRemoveable.h"
#include "game/battle/flow/ProcessStepCheckMoveable.h"
#include "game/battle/flow/ProcessStepCheckWorldRemoveable.h"
#include "game/battle/flow/ProcessStepInitGridAndCells.h"
#include "game/battle/flow/ProcessStepLevelLimitOverHandle.h"
#include "game/battle/flow/ProcessStepLevelTargetCompleteHandle.h"
#include "game/battle/flow/ProcessStepRemoveGroups.h"
#include "game/battle/flow/ProcessStepRerangeFruits.h"
#include "game/battle/flow/ProcessStepResetBlocks.h"
#include "game/battle/flow/ProcessStepResetGrids.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleTImeOverEvent.h"
#include "game/core/EventCenter.h"
#include "game/economy/ReliveEvent.h"

RefPtr<ProcessBattle> ProcessBattle::create(Battle* battle, RefPtr<BattleHost> host) {
    return engine::makeAutoreleased<ProcessBattle>(battle, std::move(host));
}

ProcessBattle::ProcessBattle(Battle* battle, RefPtr<BattleHost> host)
    : Process(kProcessName), _battle(battle), _host(std::move(host)),
      _actionManager(ProcessActionManager::create(true)) {
    // The host is already set when this body runs, and it has to be: ProcessStepCheckMoveable
    // reads the limit type from it while it is being constructed.
    addSteps();
    // Only a time level listens to the clock; other limits are noticed when the flow reaches
    // ProcessStepCheckLevelLimit.
    if (_host->getLimitType() == LevelLimit::kTime) {
        Event_NS::EventCenter::getInstance()->addObserver(this,
                                                          &ProcessBattle::onTimeOverEventHappened);
    }
    Event_NS::EventCenter::getInstance()->addObserver(this, &ProcessBattle::onReliveEventHappened);
}

ProcessBattle::~ProcessBattle() = default;

ProcessBattle* ProcessBattle::current() {
    Battle* battle = Battle::getInstance();
    // No battle gives null, and so does a battle whose process is not exactly a ProcessBattle.
    return battle ? of(battle->getProcess()) : nullptr;
}

void ProcessBattle::addSteps() {
    // The order gives each step its index; "next" always means index + 1.
    addProcessSteps(ProcessStepInitGridAndCells::create(this));
    addProcessSteps(ProcessStepRerangeFruits::create(this));
    addProcessSteps(ProcessStepCheckMoveable::create(this));
    addProcessSteps(ProcessStepWaitForMove::create(this));
    addProcessSteps(ProcessStepCheckMoveAreaRemoveable::create(this));
    addProcessSteps(ProcessStepCancelMove::create(this));
    addProcessSteps(ProcessStepRemoveGroups::create(this));
    addProcessSteps(ProcessStepResetGrids::create(this));
    addProcessSteps(ProcessStepCheckWorldRemoveable::create(this));
    // Must directly follow the world check, whose "false" answer goes to the next index, here from
    // 8 to 9.
    addProcessSteps(ProcessStepCheckLevelTarget::create(this));
    addProcessSteps(ProcessStepLevelTargetCompleteHandle::create(this));
    // Must directly follow the target handler: on a score level that handler only steps over, from
    // 10 to 11, so play goes on to the limit check.
    addProcessSteps(ProcessStepCheckLevelLimit::create(this));
    addProcessSteps(ProcessStepLevelLimitOverHandle::create(this));
    addProcessSteps(ProcessStepResetBlocks::create(this));
    addProcessSteps(ProcessCheckRoachPreGridRemovable::create(this));
}

void ProcessBattle::jumpToStep(const std::type_info& stepClass) {
    redirectToStep(getStepIndexWithTypeInfo(stepClass));
}

void ProcessBattle::onTimeOverEventHappened(BattleTImeOverEvent*) {
    // The clock only ends a battle in play: once the level is in its harvest or decided, a
    // late time-over must not turn the result into a loss.
    if (_state != kPlaying) {
        return;
    }
    // The captured reference keeps the process alive until the wait is over.
    RefPtr<ProcessBattle> self(this);
    _actionManager->waitForStepActionOver([self] {
        // Asked again because the battle may have reached its harvest or its result during the
        // wait.
        if (self->_state == kPlaying && self->isRunning()) {
            // The limit check still asks the host, so the battle ends only if the host also says
            // the limit is passed.
            self->jumpToStep(typeid(ProcessStepCheckLevelLimit));
        }
    });
}

void ProcessBattle::onReliveEventHappened(ReliveEvent* event) {
    // A second chance that could not be paid for gives no more play.
    if (event->getIsComsumeSuccess() && isRunning()) {
        jumpToStep(typeid(ProcessStepWaitForMove));
    }
}
