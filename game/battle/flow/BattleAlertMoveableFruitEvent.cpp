/*
 * Carries a list of fruits to whoever listens and changes nothing in the battle itself: handle()
 * is empty, so the list is the event's whole content.
 */
#include "game/battle/flow/BattleAlertMoveableFruitEvent.h"

#include "game/battle/model/Fruit.h"
BattleAlertMoveableFruitEvent::BattleAlertMoveableFruitEvent(const FruitList& moveableFruits)
    : _moveableFruits(moveableFruits) {}

BattleAlertMoveableFruitEvent::~BattleAlertMoveableFruitEvent() = default;

RefPtr<BattleAlertMoveableFruitEvent>
BattleAlertMoveableFruitEvent::create(const FruitList& moveableFruits) {
    return engine::makeAutoreleased<BattleAlertMoveableFruitEvent>(moveableFruits);
}

void BattleAlertMoveableFruitEvent::handle() {}
