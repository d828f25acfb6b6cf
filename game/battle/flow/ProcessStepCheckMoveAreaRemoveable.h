#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/ProcessStepCondition.h"

// Was the swap a real move? A special-fruit combination or a removable group at either grid
// counts one move; anything else is swapped back (a free-hand swap is not).
class ProcessStepCheckMoveAreaRemoveable : public Process_NS::ProcessStepCondition {
public:
    static engine::RefPtr<ProcessStepCheckMoveAreaRemoveable> create(Process_NS::Process* process);
    explicit ProcessStepCheckMoveAreaRemoveable(Process_NS::Process* process);

    std::string getKeyByConditions() override;

    Grid* getMoveGrid1() const { return _moveGrid1; }
    void setMoveGrid1(Grid* grid) { _moveGrid1 = grid; }
    Grid* getMoveGrid2() const { return _moveGrid2; }
    void setMoveGrid2(Grid* grid) { _moveGrid2 = grid; }

private:
    bool collectRemovals();
    void handToCancelMove();

    Grid* _moveGrid1 = nullptr;
    Grid* _moveGrid2 = nullptr;
};
