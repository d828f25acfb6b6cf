/*
 * Declares a branch step that takes its answer from the level rules of its battle process.
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/ProcessStepCondition.h"

class ProcessBattle;

// Has the level's limit been reached?
class ProcessStepCheckLevelLimit : public Process_NS::ProcessStepCondition {
public:
    static engine::RefPtr<ProcessStepCheckLevelLimit> create(ProcessBattle* process);
    explicit ProcessStepCheckLevelLimit(ProcessBattle* process);

    std::string getKeyByConditions() override;

private:
    // Not owned; the process must outlive its use here.
    ProcessBattle* _battleProcess;
};
