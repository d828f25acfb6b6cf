/*
 * Switches the running host to a new state and remembers the old one.
 */
#include "game/battle/model/BattleStateChangeEvent.h"

#include "game/battle/model/BattleHost.h"

BattleStateChangeEvent::BattleStateChangeEvent(Battle::BattleState state) : _state(state) {}

BattleStateChangeEvent::~BattleStateChangeEvent() = default;

RefPtr<BattleStateChangeEvent> BattleStateChangeEvent::create(Battle::BattleState state) {
    return engine::makeAutoreleased<BattleStateChangeEvent>(state);
}

void BattleStateChangeEvent::handle() {
    BattleHost* host = Battle::getRunningHost();
    if (!host) {
        return;
    }
    // Must be read before setBattleState() overwrites it; without a host it stays kNotStarted.
    _preState = host->getBattleState();
    host->setBattleState(_state);
}
