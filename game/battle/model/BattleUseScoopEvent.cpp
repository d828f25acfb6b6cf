/*
 * Spends one scoop on a fruit: the fruit's grid is detonated, then the running host lowers the
 * item count by one and is told of the use. For replay, recordData() stores the position of the
 * fruit's grid, decodeRecord() finds the fruit again from it, and excuteControl() runs the same
 * handling through happen().
 */
#include "game/battle/model/BattleUseScoopEvent.h"

#include "game/battle/model/BattleControlRecord.h"
#include "game/battle/model/BattleGridDetonatedEvent.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"

BattleUseScoopEvent::BattleUseScoopEvent() = default;

BattleUseScoopEvent::BattleUseScoopEvent(Fruit* fruit) : _fruit(fruit) {}

BattleUseScoopEvent::~BattleUseScoopEvent() = default;

RefPtr<BattleUseScoopEvent> BattleUseScoopEvent::create(Fruit* fruit) {
    return engine::makeAutoreleased<BattleUseScoopEvent>(fruit);
}

void BattleUseScoopEvent::handle() {
    // Without a fruit on a grid nothing is detonated, so no item is spent or reported either.
    if (!_fruit || !_fruit->getGrid()) {
        return;
    }
    BattleGridDetonatedEvent::create(_fruit->getGrid(), nullptr)->happen();
    if (BattleHost* host = Battle::getRunningHost()) {
        host->changePlayerItemCount(BattleControlRecord::kItemScoop, -1);
    }
    sendUMeng();
}

void BattleUseScoopEvent::recordData(engine::VariantMap& record) {
    record[BattleControlRecord::kControlType] = BattleControlRecord::kScoop;
    writePosition(record, "fruitGridx", "fruitGridy", _fruit ? _fruit->getGrid() : nullptr);
}

bool BattleUseScoopEvent::decodeRecord(const engine::VariantMap& record) {
    // The record holds a position and not the fruit itself, so the board has to stand as it did
    // when the scoop was used. A missing or empty grid leaves _fruit null and answers false.
    Grid* grid = readGrid(record, "fruitGridx", "fruitGridy");
    _fruit = grid ? grid->getFruit() : nullptr;
    return _fruit != nullptr;
}

void BattleUseScoopEvent::excuteControl() {
    happen();
}

void BattleUseScoopEvent::sendUMeng() {
    if (BattleHost* host = Battle::getRunningHost()) {
        host->reportItemUse(BattleControlRecord::kItemScoop);
    }
}
