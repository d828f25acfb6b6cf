#pragma once

#include "game/battle/model/BattleModelTypes.h"

class BattleControl;

// Shows what a control has selected (the battle scene implements it).
class BattleControlUIDelegate {
public:
    virtual ~BattleControlUIDelegate() = default;
    virtual void onBattleControlGridSelected(BattleControl* control, Grid* grid) = 0;
    virtual void onBattleControlGridUnselected(BattleControl* control, Grid* grid) = 0;
};
