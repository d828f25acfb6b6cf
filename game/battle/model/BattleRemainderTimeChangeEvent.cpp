/*
 * Carries the remaining seconds as given, with no clamp at zero. Since handle() is empty, handling
 * the event doesn't move the clock.
 */
#include "game/battle/model/BattleRemainderTimeChangeEvent.h"

BattleRemainderTimeChangeEvent::BattleRemainderTimeChangeEvent(float remainderTime)
    : _remainderTime(remainderTime) {}

BattleRemainderTimeChangeEvent::~BattleRemainderTimeChangeEvent() = default;

RefPtr<BattleRemainderTimeChangeEvent> BattleRemainderTimeChangeEvent::create(float remainderTime) {
    return engine::makeAutoreleased<BattleRemainderTimeChangeEvent>(remainderTime);
}

void BattleRemainderTimeChangeEvent::handle() {}
