/*
 * Builds the countdown event, which only carries its seconds: handling it changes nothing.
 */
#include "game/economy/PlayerEnergyTimerChangeEvent.h"

engine::RefPtr<PlayerEnergyTimerChangeEvent>
PlayerEnergyTimerChangeEvent::create(int remainderSecond) {
    return engine::makeAutoreleased<PlayerEnergyTimerChangeEvent>(remainderSecond);
}
