#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/ProcessStepCondition.h"

// Chain reactions and lone special fruits. A special fruit due to go off by itself first arms
// the slow refill, then goes off alone on the next pass; otherwise every removable group on
// the board is collected, each such wave raising the combo, and the combo returns to 1 when
// nothing is left.
class ProcessStepCheckWorldRemoveable : public Process_NS::ProcessStepCondition {
public:
    static engine::RefPtr<ProcessStepCheckWorldRemoveable> create(Process_NS::Process* process);
    explicit ProcessStepCheckWorldRemoveable(Process_NS::Process* process);

    std::string getKeyByConditions() override;
};
