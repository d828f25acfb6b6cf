/*
 * Converts a chosen fruit into a multi-colour special fruit, then charges one pineapple item and
 * reports its use. Recording and replay go through the fruit's grid position, as the fruit object
 * itself isn't saved.
 */
#include "game/battle/model/BattleUsePineappleEvent.h"

#include "game/battle/model/BattleControlRecord.h"
#include "game/battle/model/BattleFruitConvertionEvent.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/SpecialFruitMultiColor.h"

BattleUsePineappleEvent::BattleUsePineappleEvent() = default;

BattleUsePineappleEvent::BattleUsePineappleEvent(Fruit* fruit) : _fruit(fruit) {}

BattleUsePineappleEvent::~BattleUsePineappleEvent() = default;

RefPtr<BattleUsePineappleEvent> BattleUsePineappleEvent::create(Fruit* fruit) {
    return engine::makeAutoreleased<BattleUsePineappleEvent>(fruit);
}

void BattleUsePineappleEvent::handle() {
    // A fruit that has left the board has no grid to convert on, so the item is neither spent nor
    // reported.
    if (!_fruit || !_fruit->getGrid()) {
        return;
    }
    _pineapple = engine::makeAutoreleased<SpecialFruitMultiColor>(nullptr);
    // An initial cell never goes off by itself: it waits for the player.
    _pineapple->setIsInitalCall(true);
    // The flag set above must be in place before the new fruit reaches the board here.
    BattleFruitConvertionEvent::create(_fruit->getGrid(), _pineapple)->happen();
    if (BattleHost* host = Battle::getRunningHost()) {
        host->changePlayerItemCount(BattleControlRecord::kItemPineapple, -1);
    }
    sendUMeng();
}

// Needs the fruit still on its grid, so it has to run before the conversion replaces it.
void BattleUsePineappleEvent::recordData(engine::VariantMap& record) {
    record[BattleControlRecord::kControlType] = BattleControlRecord::kPineapple;
    writePosition(record, "fruitGridx", "fruitGridy", _fruit ? _fruit->getGrid() : nullptr);
}

// An empty grid makes this false, just as an unreadable position does; excuteControl() would then
// do nothing.
bool BattleUsePineappleEvent::decodeRecord(const engine::VariantMap& record) {
    Grid* grid = readGrid(record, "fruitGridx", "fruitGridy");
    _fruit = grid ? grid->getFruit() : nullptr;
    return _fruit != nullptr;
}

void BattleUsePineappleEvent::excuteControl() {
    happen();
}

void BattleUsePineappleEvent::sendUMeng() {
    if (BattleHost* host = Battle::getRunningHost()) {
        host->reportItemUse(BattleControlRecord::kItemPineapple);
    }
}
