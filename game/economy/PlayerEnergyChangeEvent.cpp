/*
 * Carries a signed energy change and the clamp choice to Player::changeEnergy, which does the
 * arithmetic; the event keeps no result.
 */
#include "game/economy/PlayerEnergyChangeEvent.h"

#include "game/economy/Player.h"

engine::RefPtr<PlayerEnergyChangeEvent> PlayerEnergyChangeEvent::create(int delta,
                                                                        bool clampToMax) {
    return engine::makeAutoreleased<PlayerEnergyChangeEvent>(delta, clampToMax);
}

void PlayerEnergyChangeEvent::handle() {
    Player::getInstance()->changeEnergy(_delta, _clampToMax);
}
