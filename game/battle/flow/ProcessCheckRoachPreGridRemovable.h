#pragma once

#include "game/battle/flow/FlowEventWatcher.h"
#include "game/battle/model/BattleModelTypes.h"
#include "game/core/ProcessStepCondition.h"

// A fruit that was blocked under a cockroach may complete a line once the cockroach walks on:
// the grids cockroaches have just left are checked for removable groups.
class ProcessCheckRoachPreGridRemovable : public Process_NS::ProcessStepCondition {
public:
    static engine::RefPtr<ProcessCheckRoachPreGridRemovable> create(Process_NS::Process* process);
    explicit ProcessCheckRoachPreGridRemovable(Process_NS::Process* process);

    std::string getKeyByConditions() override;
    const GridPtrList& getRoachPreGrids() const { return _roachPreGrids; }

private:
    GridPtrList _roachPreGrids;
    FlowEventWatcher _watcher;
};
