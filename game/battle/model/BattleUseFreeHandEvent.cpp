/*
 * Swaps two chosen fruits, takes one free-hand item from the player and reports its use. A record
 * stores the fruits' grid positions, from which decodeRecord() finds the fruits again on the
 * replayed board.
 */
#include "game/battle/model/BattleUseFreeHandEvent.h"

#include "game/battle/model/BattleControlRecord.h"
#include "game/battle/model/BattleExchangeCellEvent.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"

BattleUseFreeHandEvent::BattleUseFreeHandEvent() = default;

BattleUseFreeHandEvent::BattleUseFreeHandEvent(Fruit* fruit1, Fruit* fruit2)
    : _fruit1(fruit1), _fruit2(fruit2) {}

BattleUseFreeHandEvent::~BattleUseFreeHandEvent() = default;

RefPtr<BattleUseFreeHandEvent> BattleUseFreeHandEvent::create(Fruit* fruit1, Fruit* fruit2) {
    return engine::makeAutoreleased<BattleUseFreeHandEvent>(fruit1, fruit2);
}

void BattleUseFreeHandEvent::handle() {
    // With a fruit missing there is no swap, and no item is charged or reported.
    if (!_fruit1 || !_fruit2) {
        return;
    }
    BattleExchangeCellEvent::create(_fruit1->getGrid(), _fruit2->getGrid())->happen();
    // The swap above doesn't depend on a host; the charge and the report do.
    if (BattleHost* host = Battle::getRunningHost()) {
        host->changePlayerItemCount(BattleControlRecord::kItemFreeHand, -1);
    }
    sendUMeng();
}

// Writes where the fruits are at the time of the call, so it belongs before the swap moves them.
void BattleUseFreeHandEvent::recordData(engine::VariantMap& record) {
    record[BattleControlRecord::kControlType] = BattleControlRecord::kFreeHand;
    writePosition(record, "fruit1Gridx", "fruit1Gridy", _fruit1 ? _fruit1->getGrid() : nullptr);
    writePosition(record, "fruit2Gridx", "fruit2Gridy", _fruit2 ? _fruit2->getGrid() : nullptr);
}

bool BattleUseFreeHandEvent::decodeRecord(const engine::VariantMap& record) {
    Grid* grid1 = readGrid(record, "fruit1Gridx", "fruit1Gridy");
    Grid* grid2 = readGrid(record, "fruit2Gridx", "fruit2Gridy");
    // Whichever fruit is on the grid now is taken, so the board must be in the state it had when
    // recorded.
    _fruit1 = grid1 ? grid1->getFruit() : nullptr;
    _fruit2 = grid2 ? grid2->getFruit() : nullptr;
    return _fruit1 && _fruit2;
}

void BattleUseFreeHandEvent::excuteControl() {
    happen();
}

void BattleUseFreeHandEvent::sendUMeng() {
    if (BattleHost* host = Battle::getRunningHost()) {
        host->reportItemUse(BattleControlRecord::kItemFreeHand);
    }
}
