/*
 * Declares a branch step that reads target completion from the level rules of its battle process.
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/ProcessStepCondition.h"

// A forward declaration is enough for the pointer below.
class ProcessBattle;

// Is the level's target complete?
class ProcessStepCheckLevelTarget : public Process_NS::ProcessStepCondition {
public:
    static engine::RefPtr<ProcessStepCheckLevelTarget> create(ProcessBattle* process);
    explicit ProcessStepCheckLevelTarget(ProcessBattle* process);

    std::string getKeyByConditions() override;

private:
    ProcessBattle* _battleProcess;
};
