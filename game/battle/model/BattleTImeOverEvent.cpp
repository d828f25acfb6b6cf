/*
 * Announces the end of the time without data; handle() itself changes no battle state.
 */
#include "game/battle/model/BattleTImeOverEvent.h"

BattleTImeOverEvent::BattleTImeOverEvent() = default;

BattleTImeOverEvent::~BattleTImeOverEvent() = default;

RefPtr<BattleTImeOverEvent> BattleTImeOverEvent::create() {
    return engine::makeAutoreleased<BattleTImeOverEvent>();
}

void BattleTImeOverEvent::handle() {}
