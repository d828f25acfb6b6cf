/*
 * Writes a new battle state through BattleSeams, reading the old one first because the write would
 * otherwise lose it for getPreState().
 */
#include "game/battle/flow/BattleStateChangeEvent.h"

#include "game/battle/model/BattleSeams.h"

BattleStateChangeEvent::BattleStateChangeEvent(int state) : _state(state) {}

BattleStateChangeEvent::~BattleStateChangeEvent() = default;

RefPtr<BattleStateChangeEvent> BattleStateChangeEvent::create(int state) {
    return engine::makeAutoreleased<BattleStateChangeEvent>(state);
}

void BattleStateChangeEvent::handle() {
    _preState = BattleSeams::battleState();
    BattleSeams::setBattleState(_state);
}
