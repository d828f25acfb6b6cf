#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/ProcessStepCondition.h"

// Chain reactions and lone special fruits. A special fruit due to go off by itself first arms
// the slow refill, then goes off alone on the next pass; otherwise every removable group on
// the board is collected, each such wave raising the combo, and the combo returns to 1 when
// nothing is left. A chain of more than kMaxPasses passes is ended there with a log line.
class ProcessStepCheckWorldRemoveable : public Process_NS::ProcessStepCondition {
public:
    // More than twice the longest chain the strong bot meets on the shipped levels (65 passes,
    // harvest time included).
    static constexpr int kMaxPasses = 150;

    static engine::RefPtr<ProcessStepCheckWorldRemoveable> create(Process_NS::Process* process);
    explicit ProcessStepCheckWorldRemoveable(Process_NS::Process* process);

    std::string getKeyByConditions() override;

private:
    // Passes since the chain began (the last pass that found nothing).
    int _passes = 0;
};
