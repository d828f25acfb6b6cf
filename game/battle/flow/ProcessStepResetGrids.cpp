/*
 * Settles the whole board in the model first, then waits before stepping over: for a fixed delay
 * in auto reset mode, otherwise until the running actions are over. Both waits hold a reference to
 * the step, so it outlives its callback.
 */
#include "game/battle/flow/ProcessStepResetGrids.h"

#include "engine/base/Director.h"
#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BoardScan.h"

namespace {
constexpr const char* kAutoResetKey = "onAutoResetTimeOver";
}

engine::RefPtr<ProcessStepResetGrids> ProcessStepResetGrids::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepResetGrids>(process);
}

ProcessStepResetGrids::ProcessStepResetGrids(Process_NS::Process* process)
    : ProcessStepNormal(process) {}

ProcessStepResetGrids::~ProcessStepResetGrids() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void ProcessStepResetGrids::excute() {
    BoardScan::settle(*BattleStepSupport::battle());
    RefPtr<ProcessStepResetGrids> self(this);
    if (_isAutoReset) {
        BattleStepSupport::after(this, kAutoResetDelay, kAutoResetKey,
                                 [self] { self->onAutoResetTimeOver(kAutoResetDelay); });
        return;
    }
    BattleStepSupport::waitForActions(this, [self] { self->onGridsResetOver(); });
}

void ProcessStepResetGrids::onGridsResetOver() {
    stepOver();
}

void ProcessStepResetGrids::onAutoResetTimeOver(float) {
    // Takes the timer off by the key excute started it under, before stepOver hands control to the
    // next step.
    engine::Director::getInstance()->getScheduler()->unschedule(kAutoResetKey, this);
    stepOver();
}
