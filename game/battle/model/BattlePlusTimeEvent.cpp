/*
 * Gives kPlusSeconds, 5 seconds, to the running host's level time when handled, and does nothing
 * without a host. The fruit is carried for readers of the event.
 */
#include "game/battle/model/BattlePlusTimeEvent.h"

#include "game/battle/model/BattleHost.h"
#include "game/battle/model/Fruit.h"

BattlePlusTimeEvent::BattlePlusTimeEvent(Fruit* fruit) : _fruit(fruit) {}

BattlePlusTimeEvent::~BattlePlusTimeEvent() = default;

RefPtr<BattlePlusTimeEvent> BattlePlusTimeEvent::create(Fruit* fruit) {
    return engine::makeAutoreleased<BattlePlusTimeEvent>(fruit);
}

void BattlePlusTimeEvent::handle() {
    if (BattleHost* host = Battle::getRunningHost()) {
        host->plusLevelTime(kPlusSeconds);
    }
}
