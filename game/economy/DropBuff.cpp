/*
 * Gives the held buff by raising a PlayerBuffEffectEvent with it.
 */
#include "game/economy/DropBuff.h"

#include "game/economy/PlayerBuffEffectEvent.h"

engine::RefPtr<DropBuff> DropBuff::create(engine::RefPtr<Buff> buff) {
    return engine::makeAutoreleased<DropBuff>(std::move(buff));
}

void DropBuff::drop() {
    PlayerBuffEffectEvent::create(_buff.get())->happen();
}
