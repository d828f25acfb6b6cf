/*
 * Runs after the grids are refilled and decides whether the chain reaction goes on. It looks first
 * for a converted special fruit, then for removable groups on the whole board, and queues what it
 * finds on ProcessStepRemoveGroups. The refill mode on ProcessStepResetGrids doubles as the memory
 * of whether a special fruit has been armed, and a pass counter bounds the chain.
 */
#include "game/battle/flow/ProcessStepCheckWorldRemoveable.h"

#include "engine/base/Log.h"
#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessStepRemoveGroups.h"
#include "game/battle/flow/ProcessStepResetGrids.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleComboChangeEvent.h"
#include "game/battle/model/BoardScan.h"
#include "game/battle/model/FruitGroup.h"
#include "game/core/Process.h"

namespace {
constexpr const char* TAG = "Battle";
// The combo of a turn without chain reactions.
constexpr int kComboReset = 1;
} // namespace

engine::RefPtr<ProcessStepCheckWorldRemoveable>
ProcessStepCheckWorldRemoveable::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepCheckWorldRemoveable>(process);
}

ProcessStepCheckWorldRemoveable::ProcessStepCheckWorldRemoveable(Process_NS::Process* process)
    : ProcessStepCondition(process) {
    insertCondition("true", typeid(ProcessStepRemoveGroups));
    insertCondition("false", Process_NS::kProcessStepControlNext);
}

std::string ProcessStepCheckWorldRemoveable::getKeyByConditions() {
    Battle* battle = BattleStepSupport::battle();
    auto* reset = getProcess()->getStep<ProcessStepResetGrids>();
    auto* remove = getProcess()->getStep<ProcessStepRemoveGroups>();
    // Every pass counts, those for special fruits too. Passes 1 to 150 search the board; the 151st
    // stops the chain, clears the counter for the next one and goes on to the target check.
    if (++_passes > kMaxPasses) {
        // The last guard: refills drawn as the level's weights say may bring lines back faster
        // than they go (three fruit kinds do), and nothing in the rules ends that.
        ORCHARD_LOGW(TAG,
                     "the chain reaction is stopped after %d passes; lines may stay on the "
                     "board until the next move",
                     kMaxPasses);
        _passes = 0;
        reset->setIsAutoReset(false);
        BattleComboChangeEvent::create(kComboReset)->happen();
        return "false";
    }
    if (SpecialFruit* special = battle->analizeConvertedSpecialFruit()) {
        // First sight of the special fruit only switches the refill mode and queues nothing. The
        // answer is still "true", so the flow comes round again, finds the mode set and queues the
        // fruit.
        if (!reset->getIsAutoReset()) {
            reset->setIsAutoReset(true);
        } else {
            remove->setRemoveSpecialFruit(special);
            // A special fruit going off by itself neither raises nor resets the combo.
            BattleComboChangeEvent::create(BattleComboChangeEvent::kKeep)->happen();
        }
        return "true";
    }
    // No special fruit is due, so the next one has to be armed anew.
    reset->setIsAutoReset(false);
    FruitGroupList groups;
    BoardScan::collectRemovableGroups(*battle, groups);
    for (const RefPtr<FruitGroup>& group : groups) {
        remove->addRemoveGroup(group);
    }
    const bool found = !groups.empty();
    // The count goes on while waves follow each other: three waves and then an empty pass count 1,
    // 2, 3, 4 and return to 0.
    if (!found) {
        _passes = 0;
    }
    BattleComboChangeEvent::create(found ? BattleComboChangeEvent::kRaise : kComboReset)->happen();
    return found ? "true" : "false";
}
