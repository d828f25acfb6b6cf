/*
 * Turns a swap made by the player into a BattleExchangeCellEvent, and saves it to or restores it
 * from a record. For a replay, decodeRecord() fills the two grids first, and then excuteControl()
 * runs the same path as a live swap.
 */
#include "game/battle/model/BattleUseExchangeEvent.h"

#include "game/battle/model/BattleControlRecord.h"
#include "game/battle/model/BattleExchangeCellEvent.h"

BattleUseExchangeEvent::BattleUseExchangeEvent() = default;

BattleUseExchangeEvent::BattleUseExchangeEvent(Grid* moveGrid1, Grid* moveGrid2)
    : _moveGrid1(moveGrid1), _moveGrid2(moveGrid2) {}

BattleUseExchangeEvent::~BattleUseExchangeEvent() = default;

RefPtr<BattleUseExchangeEvent> BattleUseExchangeEvent::create(Grid* moveGrid1, Grid* moveGrid2) {
    return engine::makeAutoreleased<BattleUseExchangeEvent>(moveGrid1, moveGrid2);
}

void BattleUseExchangeEvent::handle() {
    BattleExchangeCellEvent::create(_moveGrid1, _moveGrid2)->happen();
}

// The position keys must match those in decodeRecord(), or the swap can't be read back.
void BattleUseExchangeEvent::recordData(engine::VariantMap& record) {
    record[BattleControlRecord::kControlType] = BattleControlRecord::kExchange;
    writePosition(record, "moveGrid1x", "moveGrid1y", _moveGrid1);
    writePosition(record, "moveGrid2x", "moveGrid2y", _moveGrid2);
}

// False means that at least one grid is missing, and the event isn't fit to run.
bool BattleUseExchangeEvent::decodeRecord(const engine::VariantMap& record) {
    _moveGrid1 = readGrid(record, "moveGrid1x", "moveGrid1y");
    _moveGrid2 = readGrid(record, "moveGrid2x", "moveGrid2y");
    return _moveGrid1 && _moveGrid2;
}

void BattleUseExchangeEvent::excuteControl() {
    happen();
}
