#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/ProcessStepNormal.h"

class ProcessBattle;

// Lays out the board from the level: every grid with its gate, its block stack and its first
// cell, column by column.
class ProcessStepInitGridAndCells : public Process_NS::ProcessStepNormal {
public:
    static engine::RefPtr<ProcessStepInitGridAndCells> create(ProcessBattle* process);
    explicit ProcessStepInitGridAndCells(ProcessBattle* process);

    void excute() override;

private:
    ProcessBattle* _battleProcess;
};
