/*
 * Adds kPlusSeconds to the level's time, the same amount for every fruit.
 */
#include "game/battle/flow/BattlePlusTimeEvent.h"

#include "game/battle/model/BattleSeams.h"
#include "game/battle/model/Fruit.h"

BattlePlusTimeEvent::BattlePlusTimeEvent(Fruit* fruit) : _fruit(fruit) {}

BattlePlusTimeEvent::~BattlePlusTimeEvent() = default;

RefPtr<BattlePlusTimeEvent> BattlePlusTimeEvent::create(Fruit* fruit) {
    return engine::makeAutoreleased<BattlePlusTimeEvent>(fruit);
}

void BattlePlusTimeEvent::handle() {
    // The limit is not checked here; BattleRemoveFruitEvent checks it before raising this event.
    BattleSeams::plusLevelTime(kPlusSeconds);
}
