#include "game/battle/flow/ProcessStepCheckWorldRemoveable.h"

#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessStepRemoveGroups.h"
#include "game/battle/flow/ProcessStepResetGrids.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleComboChangeEvent.h"
#include "game/battle/model/BoardScan.h"
#include "game/battle/model/FruitGroup.h"
#include "game/core/Process.h"

namespace {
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
    if (SpecialFruit* special = battle->analizeConvertedSpecialFruit()) {
        if (!reset->getIsAutoReset()) {
            reset->setIsAutoReset(true);
        } else {
            remove->setRemoveSpecialFruit(special);
            BattleComboChangeEvent::create(BattleComboChangeEvent::kKeep)->happen();
        }
        return "true";
    }
    reset->setIsAutoReset(false);
    FruitGroupList groups;
    BoardScan::collectRemovableGroups(*battle, groups);
    for (const RefPtr<FruitGroup>& group : groups) {
        remove->addRemoveGroup(group);
    }
    const bool found = !groups.empty();
    BattleComboChangeEvent::create(found ? BattleComboChangeEvent::kRaise : kComboReset)->happen();
    return found ? "true" : "false";
}
