#pragma once

#include "game/battle/model/BattleControl.h"
#include "game/battle/model/Fruit.h"

// The free-hand item: any two fruits of the board swap places, then the battle returns to the
// swap control.
class BattleControlFreeHand : public BattleControl {
public:
    BattleControlFreeHand();
    ~BattleControlFreeHand() override;

    void onCellSelected(MoveableCell* cell) override;

    Fruit* getFirstCell() const { return _firstCell.get(); }
    Fruit* getSecondCell() const { return _secondCell.get(); }

private:
    void sendUseFreeHandEvent();

    // Held so that a selection can never dangle (see BattleControlExchange).
    RefPtr<Fruit> _firstCell;
    RefPtr<Fruit> _secondCell;
};
