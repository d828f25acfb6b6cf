/*
 * Lets battle steps wait without moving a process that has left them behind. Each wait keeps its
 * step alive and runs the continuation only if that step is still its process's current one.
 * waitForActions waits on the process's action manager and then on the battle's delayed events,
 * while holdActionsFor puts a token into that same manager to lengthen such waits.
 */
#include "game/battle/flow/BattleStepSupport.h"

#include "engine/base/Director.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/Battle.h"
#include "game/core/Process.h"

namespace {

class HoldToken : public engine::Ref {};

constexpr float kDelayedEventPoll = 1.0f / 60.0f;

} // namespace

Battle* BattleStepSupport::battle() {
    return Battle::getInstance();
}

ProcessBattle* BattleStepSupport::process() {
    return ProcessBattle::current();
}

Battle::BattleState BattleStepSupport::battleState() {
    ProcessBattle* battleProcess = process();
    return battleProcess ? battleProcess->getState() : ProcessBattle::kNotStarted;
}

bool BattleStepSupport::isCurrentStep(const Process_NS::ProcessStep* step) {
    Process_NS::Process* owner = step->getProcess();
    return owner && owner->getCurrentStep() == step;
}

void BattleStepSupport::waitForActions(Process_NS::ProcessStep* step, std::function<void()> then) {
    RefPtr<Process_NS::ProcessStep> keep(step);
    auto guarded = [keep, then = std::move(then)] {
        if (!isCurrentStep(keep.get())) {
            return;
        }
        // Conversions still on their way land on the board like a view's last frame: a turn
        // that moved on without them would leave them to land on an idle board.
        Battle* running = battle();
        if (running && running->hasPendingDelayedEvents()) {
            // Goes back through waitForActions, not straight to the continuation, so animations
            // registered in the meantime are waited for too and the step is checked again on every
            // round.
            engine::Director::getInstance()->getScheduler()->scheduleOnce(
                [keep, then](float) { waitForActions(keep.get(), then); }, keep.get(),
                kDelayedEventPoll, "waitForDelayedEvents");
            return;
        }
        then();
    };
    ProcessBattle* battleProcess = process();
    if (!battleProcess) {
        guarded();
        return;
    }
    battleProcess->getActionManager()->waitForStepActionOver(std::move(guarded));
}

void BattleStepSupport::after(Process_NS::ProcessStep* step, float seconds, const char* key,
                              std::function<void()> then) {
    // The scheduled call holds this reference, so the step still exists when its time comes and
    // can be checked.
    RefPtr<Process_NS::ProcessStep> keep(step);
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [keep, then = std::move(then)](float) {
            if (isCurrentStep(keep.get())) {
                then();
            }
        },
        step, seconds, key);
}

void BattleStepSupport::holdActionsFor(float seconds) {
    ProcessBattle* battleProcess = process();
    if (!battleProcess) {
        return;
    }
    // Held by the scheduled call, so the token leaves the manager it was added to, even if another
    // process is current by then.
    RefPtr<ProcessActionManager> manager(battleProcess->getActionManager());
    RefPtr<HoldToken> token = engine::makeAutoreleased<HoldToken>();
    manager->addActionNode(token);
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [manager, token](float) { manager->removeActionNode(token); }, token.get(), seconds,
        "holdActionsFor");
}
