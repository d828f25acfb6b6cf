#pragma once

#include "game/battle/model/BattleControl.h"
#include "game/battle/model/MoveableCell.h"

// The ordinary swap: two neighbouring cells, chosen by two touches or by dragging the first
// cell onto its neighbour. It stays the battle's control after the swap.
class BattleControlExchange : public BattleControl {
public:
    BattleControlExchange();
    ~BattleControlExchange() override;

    void onCellSelected(MoveableCell* cell) override;
    void onCellMoveToGridPos(MoveableCell* cell, const GridPos& position) override;

    MoveableCell* getFirstCell() const { return _firstCell.get(); }
    MoveableCell* getSecondCell() const { return _secondCell.get(); }

private:
    void selectFirst(MoveableCell* cell);
    void sendExchangeEvent();
    void dropStaleSelection();

    // Held so that a selection can never dangle; a selection whose cell has left its grid is
    // dropped at the next touch.
    RefPtr<MoveableCell> _firstCell;
    RefPtr<MoveableCell> _secondCell;
};
