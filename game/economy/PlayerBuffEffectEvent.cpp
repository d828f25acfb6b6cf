/*
 * Hands its buff to Player::takeBuff, which starts it or lengthens the running one; an event
 * without a buff just logs a warning.
 */
#include "game/economy/PlayerBuffEffectEvent.h"

#include "engine/base/Log.h"
#include "game/economy/Player.h"

engine::RefPtr<PlayerBuffEffectEvent> PlayerBuffEffectEvent::create(Buff* buff) {
    return engine::makeAutoreleased<PlayerBuffEffectEvent>(buff);
}

void PlayerBuffEffectEvent::handle() {
    if (!_buff) {
        ORCHARD_LOGW("economy", "a buff event without a buff");
        return;
    }
    Player::getInstance()->takeBuff(_buff.get());
}
