#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/ProcessStepNormal.h"

// Swaps a swap without a match back, then waits for the next move.
class ProcessStepCancelMove : public Process_NS::ProcessStepNormal {
public:
    static engine::RefPtr<ProcessStepCancelMove> create(Process_NS::Process* process);
    explicit ProcessStepCancelMove(Process_NS::Process* process);

    void excute() override;

    Grid* getMoveGrid1() const { return _moveGrid1; }
    void setMoveGrid1(Grid* grid) { _moveGrid1 = grid; }
    Grid* getMoveGrid2() const { return _moveGrid2; }
    void setMoveGrid2(Grid* grid) { _moveGrid2 = grid; }

private:
    Grid* _moveGrid1 = nullptr;
    Grid* _moveGrid2 = nullptr;
};
