/*
 * Creates controls by type, replaces the battle's control, and holds the checks that the concrete
 * controls share. A touch must pass isTouchable, which looks at the control and the board, while
 * the host's teach gate can still refuse the touch or the action. An item ends with resetControl,
 * which raises a change event instead of touching the battle directly.
 */
#include "game/battle/model/BattleControl.h"

#include "engine/base/Log.h"
#include "game/battle/model/BattleChangeControlEvent.h"
#include "game/battle/model/BattleControlExchange.h"
#include "game/battle/model/BattleControlFreeHand.h"
#include "game/battle/model/BattleControlPineapple.h"
#include "game/battle/model/BattleControlReplay.h"
#include "game/battle/model/BattleControlScoop.h"
#include "game/battle/model/BattleControlUIDelegate.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattleTeachGate.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/MoveableCell.h"

BattleControl::~BattleControl() = default;

RefPtr<BattleControl> BattleControl::createBattleControl(int type) {
    switch (type) {
    case kExchange:
        return engine::makeAutoreleased<BattleControlExchange>();
    case kScoop:
        return engine::makeAutoreleased<BattleControlScoop>();
    case kFreeHand:
        return engine::makeAutoreleased<BattleControlFreeHand>();
    case kPineapple:
        return engine::makeAutoreleased<BattleControlPineapple>();
    case kReplay:
        return engine::makeAutoreleased<BattleControlReplay>();
    default:
        ORCHARD_LOGW("BattleControl", "no control of type %d", type);
        return nullptr;
    }
}

int BattleControl::replaceBattleControl(Battle& battle, int controlType) {
    RefPtr<BattleControl> previous(battle.getControl());
    // A battle that had no control yet reports the swap control as its previous one.
    const int previousType = previous ? previous->getType() : kExchange;
    RefPtr<BattleControl> next = createBattleControl(controlType);
    if (!next) {
        ORCHARD_LOGW("BattleControl", "no control of type %d; the control stays", controlType);
        return previousType;
    }
    // The open state carries over. The free-hand control closes itself before it resets, so the
    // control that replaces it starts closed.
    next->setIsControlOpenning(previous && previous->getIsControlOpenning());
    battle.setControl(next);
    return previousType;
}

void BattleControl::resetControl() {
    BattleChangeControlEvent::create(kExchange)->happen();
}

void BattleControl::notifySelected(Grid* grid) {
    if (_uiDelegate) {
        _uiDelegate->onBattleControlGridSelected(this, grid);
    }
}

void BattleControl::notifyUnselected(Grid* grid) {
    if (_uiDelegate) {
        _uiDelegate->onBattleControlGridUnselected(this, grid);
    }
}

bool BattleControl::isTouchable(const MoveableCell* cell) const {
    if (!_isControlOpenning || !cell) {
        return false;
    }
    const Grid* grid = cell->getGrid();
    // The link must hold both ways: a cell may still point to a grid that already holds another
    // cell.
    return grid && grid->getCell() == cell && grid->getCellMoveable();
}

namespace {
// Without a battle nothing is awaited.
BattleTeachGate& teachGate() {
    // Static, so the reference returned without a battle stays valid after the call.
    static OpenTeachGate open;
    BattleHost* host = Battle::getRunningHost();
    return host ? host->getTeachGate() : open;
}
} // namespace

// Reads the cell without a null check, so isTouchable has to pass first.
bool BattleControl::isTouchAllowed(const MoveableCell* cell) {
    return teachGate().isTouchAllowed(cell->getPosition());
}

bool BattleControl::isActionAllowed(const Vec2& position1, const Vec2& position2, int controlType) {
    return teachGate().isActionAllowed(position1, position2, controlType);
}

bool BattleControl::isOnItsGrid(const MoveableCell* cell) {
    return cell && cell->getGrid() && cell->getGrid()->getCell() == cell;
}

void BattleControl::useOnFruit(MoveableCell* cell, bool closeFirst, void (*postUse)(Fruit*)) {
    // The change back to the swap control releases this control.
    RefPtr<BattleControl> keepAlive(this);
    if (!isTouchable(cell) || !cell->asFruit()) {
        return;
    }
    // Keeps the fruit alive while its use event changes the board.
    RefPtr<Fruit> chosen(cell->asFruit());
    notifySelected(chosen->getGrid());
    // One fruit gives only one position, so the second is (-1, -1), which lies off the board. A
    // refusal returns here with the control still open and in place, ready for another touch.
    if (!isActionAllowed(chosen->getPosition(), Vec2(-1, -1), getType())) {
        return;
    }
    if (closeFirst) {
        setIsControlOpenning(false);
    }
    postUse(chosen);
    resetControl();
}
