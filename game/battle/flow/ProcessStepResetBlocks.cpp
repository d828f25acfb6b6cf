/*
 * Lets the obstacles act after a swap and ends 0.2 seconds later. A watcher set up in the
 * constructor notes removed mud and purple cirrus in static flags while other steps run, and these
 * flags are cleared when the obstacles' turn is over. A board without a block that needs a reset
 * clears them and ends at once.
 */
#include "game/battle/flow/ProcessStepResetBlocks.h"

#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleBlockRemoveEvent.h"
#include "game/battle/model/BattleResetBlocksEvent.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/Mud.h"
#include "game/battle/model/PurpleCirrus.h"
#include "game/core/Process.h"

namespace {
constexpr const char* kResetOverKey = "onResetBlockOverEventHappened";
}

engine::RefPtr<ProcessStepResetBlocks>
ProcessStepResetBlocks::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepResetBlocks>(process);
}

ProcessStepResetBlocks::ProcessStepResetBlocks(Process_NS::Process* process)
    : ProcessStepNormal(process) {
    _watcher.watch<BattleBlockRemoveEvent>(
        [this](BattleBlockRemoveEvent* event) { onBlockRemoveEventHappend(event); });
}

ProcessStepResetBlocks::~ProcessStepResetBlocks() {
    // The flags are static and outlive this step, so without this a removal from one battle would
    // still be marked in the next.
    clearRemovalFlags();
}

void ProcessStepResetBlocks::clearRemovalFlags() {
    Mud::_isMudRemoved = false;
    PurpleCirrus::_isPurpleCurrierRemoved = false;
}

void ProcessStepResetBlocks::onBlockRemoveEventHappend(Event_NS::Event* event) {
    Block* block = static_cast<BattleBlockRemoveEvent*>(event)->getBlock();
    // A dynamic_cast of a null block gives null, so an event without a block sets neither flag.
    if (dynamic_cast<Mud*>(block)) {
        Mud::_isMudRemoved = true;
    } else if (dynamic_cast<PurpleCirrus*>(block)) {
        PurpleCirrus::_isPurpleCurrierRemoved = true;
    }
}

bool ProcessStepResetBlocks::anyBlockNeedsReset() const {
    Battle* battle = BattleStepSupport::battle();
    for (int key : battle->getGridKeys()) {
        if (battle->getGridByKey(key)->getBlockNeedResetPerRound()) {
            return true;
        }
    }
    return false;
}

void ProcessStepResetBlocks::excute() {
    auto* wait = getProcess()->getStep<ProcessStepWaitForMove>();
    // A process without a wait step is treated as if a swap had been made. This early exit leaves
    // the flags as they are.
    if (wait && wait->getControlType() != ProcessStepWaitForMove::kExchange) {
        stepOver();
        return;
    }
    if (!anyBlockNeedsReset()) {
        clearRemovalFlags();
        stepOver();
        return;
    }
    resetRoach();
    resetMud();
    resetPurpleCirrus();
    RefPtr<ProcessStepResetBlocks> self(this);
    // The flags stay set through the three resets and the delay, and the callback clears them. The
    // captured reference keeps the step alive until then.
    BattleStepSupport::after(this, kBlockResetActionDuration, kResetOverKey, [self] {
        self->onResetBlockOverEventHappened(kBlockResetActionDuration);
    });
}

void ProcessStepResetBlocks::resetRoach() {
    BattleResetBlocksEvent::create()->happen();
}

void ProcessStepResetBlocks::resetMud() {
    Mud::resetMud();
}

void ProcessStepResetBlocks::resetPurpleCirrus() {
    PurpleCirrus::resetPurpleCirrus();
}

void ProcessStepResetBlocks::onResetBlockOverEventHappened(float) {
    clearRemovalFlags();
    stepOver();
}
