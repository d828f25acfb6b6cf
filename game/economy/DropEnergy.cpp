/*
 * Gives energy by raising a PlayerEnergyChangeEvent with the current, possibly scaled, count.
 */
#include "game/economy/DropEnergy.h"

#include "game/economy/PlayerEnergyChangeEvent.h"

engine::RefPtr<DropEnergy> DropEnergy::create(int count) {
    return engine::makeAutoreleased<DropEnergy>(count);
}

void DropEnergy::drop() {
    PlayerEnergyChangeEvent::create(getCount(), false)->happen();
}
