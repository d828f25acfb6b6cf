/*
 * Wraps one pause flag in an autoreleased event; handling it pauses nothing by itself.
 */
#include "game/battle/model/BattlePauseEvent.h"

BattlePauseEvent::BattlePauseEvent(bool isPause) : _isPause(isPause) {}

BattlePauseEvent::~BattlePauseEvent() = default;

RefPtr<BattlePauseEvent> BattlePauseEvent::create(bool isPause) {
    return engine::makeAutoreleased<BattlePauseEvent>(isPause);
}

void BattlePauseEvent::handle() {}
