#pragma once

#include "game/battle/model/BattleControl.h"

// The scoop item: the touched fruit's grid is detonated, then the battle returns to the swap
// control, which stays closed until the battle waits for a move again.
class BattleControlScoop : public BattleControl {
public:
    BattleControlScoop();
    ~BattleControlScoop() override;

    void onCellSelected(MoveableCell* cell) override;
};
