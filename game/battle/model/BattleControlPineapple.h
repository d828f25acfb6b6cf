#pragma once

#include "game/battle/model/BattleControl.h"

// The pineapple item: the touched fruit becomes a multi-colour fruit that waits for a swap. The
// battle goes on waiting for the same move, so the swap control that follows is open at once.
class BattleControlPineapple : public BattleControl {
public:
    BattleControlPineapple();
    ~BattleControlPineapple() override;

    void onCellSelected(MoveableCell* cell) override;
};
