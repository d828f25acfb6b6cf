#include "game/battle/model/BattleControlFreeHand.h"

#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/Grid.h"

BattleControlFreeHand::BattleControlFreeHand() : BattleControl(kFreeHand) {}

BattleControlFreeHand::~BattleControlFreeHand() = default;

void BattleControlFreeHand::onCellSelected(MoveableCell* cell) {
    RefPtr<BattleControl> keepAlive(this);
    if (_firstCell && !isOnItsGrid(_firstCell)) {
        _firstCell = nullptr;
    }
    // A cell that is not a fruit is ignored and leaves an earlier selection as it was.
    if (!isTouchable(cell) || !cell->asFruit()) {
        return;
    }
    Fruit* fruit = cell->asFruit();
    if (!_firstCell) {
        if (isTouchAllowed(fruit)) {
            _firstCell = fruit;
            notifySelected(fruit->getGrid());
        }
        return;
    }
    if (fruit == _firstCell.get()) {
        notifyUnselected(fruit->getGrid());
        _firstCell = nullptr;
        return;
    }
    if (!isTouchAllowed(fruit)) {
        return;
    }
    _secondCell = fruit;
    notifySelected(_firstCell->getGrid());
    sendUseFreeHandEvent();
}

void BattleControlFreeHand::sendUseFreeHandEvent() {
    // Closed only when the action goes ahead: a control closed without an action would never
    // be opened again, because the battle goes on waiting for the same move.
    if (isActionAllowed(_firstCell->getPosition(), _secondCell->getPosition(), kFreeHand)) {
        setIsControlOpenning(false);
        BattleUseFreeHandEvent::create(_firstCell, _secondCell)->happen();
        resetControl();
    }
    _firstCell = nullptr;
    _secondCell = nullptr;
}
